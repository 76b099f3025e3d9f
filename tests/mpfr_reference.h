// Correctly rounded values from MPFR at a 64-bit precision, for the
// elementary functions' tests, and the number of random arguments a test
// runs (TOLVANA_ELEMENTARY_COUNT, default 20,000).
#pragma once

#include "arithmetic/soft_extended.h"

#include <mpfr.h>

#include <cstdlib>

namespace tolvana::testing {

class Mpfr {
  public:
    Mpfr() { mpfr_init2(value_, 64); }
    explicit Mpfr(UnpackedExtended u) : Mpfr()
    {
        mpfr_set_ui_2exp(value_, u.significand, u.exponent, MPFR_RNDN); // exact
        if (u.negative)
            mpfr_neg(value_, value_, MPFR_RNDN);
    }
    ~Mpfr() { mpfr_clear(value_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return value_; }

    UnpackedExtended unpacked()
    {
        UnpackedExtended u;
        u.negative = mpfr_signbit(value_);
        if (mpfr_zero_p(value_))
            return u;
        mpz_t z;
        mpz_init(z);
        u.exponent = static_cast<int>(mpfr_get_z_2exp(z, value_));
        mpz_abs(z, z);
        const int shift = 64 - static_cast<int>(mpz_sizeinbase(z, 2));
        mpz_mul_2exp(z, z, shift);
        u.exponent -= shift;
        u.significand = mpz_get_ui(z);
        mpz_clear(z);
        return u;
    }

  private:
    mpfr_t value_;
};

inline UnpackedExtended mpfrCosine(UnpackedExtended x)
{
    Mpfr in(x), out;
    mpfr_cos(out.get(), in.get(), MPFR_RNDN);
    return out.unpacked();
}

inline UnpackedExtended mpfrSine(UnpackedExtended x)
{
    Mpfr in(x), out;
    mpfr_sin(out.get(), in.get(), MPFR_RNDN);
    return out.unpacked();
}

inline UnpackedExtended mpfrArcTangent2(UnpackedExtended y, UnpackedExtended x)
{
    Mpfr a(y), b(x), out;
    mpfr_atan2(out.get(), a.get(), b.get(), MPFR_RNDN);
    return out.unpacked();
}

inline int elementaryCount()
{
    const char* text = std::getenv("TOLVANA_ELEMENTARY_COUNT");
    return text ? std::atoi(text) : 20000;
}

} // namespace tolvana::testing
