"""The field texts the reference generators read and the result texts they
write, as the program's pages read and write them: a comma for the decimal
point, the written digits rounded half to even."""
from decimal import Decimal, ROUND_HALF_EVEN

from mpmath import mp, mpf


def number(text):
    """A field's text, exactly as typed; an empty field is 0."""
    return mpf(text.replace(",", ".")) if text else mpf(0)


def written(v, decimals):
    """The text of v at `decimals`, no sign on a zero; a value within 1e-6 of
    a last-digit tie is refused (the double the program holds may round either way)."""
    scaled = v * mpf(10) ** decimals
    tie_distance = abs(scaled - mp.floor(scaled) - mpf("0.5"))
    assert tie_distance > mpf("1e-6"), f"{v} lies too near a tie at {decimals} decimals"
    d = Decimal(mp.nstr(v, 45, strip_zeros=False)).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN)
    text = format(d, "f")
    if text.startswith("-") and d == 0:
        text = text[1:]
    return text.replace(".", ",")
