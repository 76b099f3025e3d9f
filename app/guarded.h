#pragma once

#include "arithmetic/failure.h"
#include "message_boxes.h"

#include <QString>
#include <QWidget>

#include <exception>

// A failure never leaves a handler into Qt: it is caught here, where the
// handler is entered, and reported in the failure report.
template <class Handler> inline void guarded(QWidget* window, Handler&& handler) noexcept
{
    try {
        try {
            handler();
        } catch (const std::exception& failure) {
            showFailureReport(window, QString::fromStdString(tolvana::failureReportText(failure.what())));
        }
    } catch (...) {
        // Showing the report failed too (out of memory); the window goes on.
    }
}
