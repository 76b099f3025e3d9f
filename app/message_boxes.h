#pragma once

#include <QString>

class QWidget;

// "Error": too many fields were left blank. Centred on the screen; blocks
// until closed, however it is closed.
void showTooManyBlankFieldsBox();

// The failure report over the application, titled with the application title.
void showFailureReport(QWidget* parent, const QString& text);
