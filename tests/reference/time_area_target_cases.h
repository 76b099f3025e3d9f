// Written by tests/reference/time_area_target_cases.py (mpmath, 50 digits,
// findroot on the angle-area integrated over depth); do not edit.
#pragma once

#include "time_area_target_case.h"

namespace tolvana::reference {

inline const std::vector<TimeAreaTargetCase> kTimeAreaTargetCases = {
    {"MopedExhaustWidth", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Exhaust, true, 180, 1, 0, kNoWindowHeight, 3, 0,
     0.0235, "0,02350", 30.98924283034239416344205, "30,99"},
    {"MopedExhaustTiming", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Exhaust, false, 0, 1, 28, kNoWindowHeight, 3, 0,
     0.0235, "0,02350", 186.9226004254281537707914, "186,92"},
    {"MopedTransfersWidth", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Transfer, true, 124, 2, 0, kNoWindowHeight, 2, 0,
     0.0055, "0,005500", 10.6192155877163600027356, "10,62"},
    {"MopedTransfersTiming", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Transfer, false, 0, 2, 12, kNoWindowHeight, 2, 0,
     0.007, "0,007000", 128.9499689535402842867118, "128,95"},
    {"IntakeWidth", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Intake, true, 140, 1, 0, kNoWindowHeight, 3, 36,
     0.012, "0,01200", 24.26347840766191546197894, "24,26"},
    {"IntakeTiming", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Intake, false, 0, 1, 26, kNoWindowHeight, 3, 36,
     0.014, "0,01400", 144.6778535965858984007765, "144,68"},
    {"RaceExhaustWindowWidth", {54, 54.5, 110, 0.8, 11500}, timearea::Kind::Exhaust, true, 192, 1, 0, 30, 4, 0,
     0.016, "0,01600", 41.52289924236703685643437, "41,52"},
    {"RaceExhaustWindowTiming", {54, 54.5, 110, 0.8, 11500}, timearea::Kind::Exhaust, false, 0, 1, 38, 30, 4, 0,
     0.016, "0,01600", 198.5658947684886943417222, "198,57"},
    {"CutShortWindowTiming", {40, 39.2, 85, 0.5, 9000}, timearea::Kind::Exhaust, false, 0, 1, 26, 10, 5, 0,
     0.015, "0,01500", 196.8866259419826658900474, "196,89"},
    {"SquareWindowWidth", {54, 54.5, 110, 0.8, 11500}, timearea::Kind::Transfer, true, 130, 2, 0, 12, 0, 0,
     0.005, "0,005000", 19.69609760676399818516425, "19,70"},
};

} // namespace tolvana::reference

