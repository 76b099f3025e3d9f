// The fifth page: the banner, the information text with the link word lying
// over its "hier", and the copyright line.
#pragma once

class QGroupBox;
class QLabel;
class QTextEdit;
class QWidget;

struct InformationPage {
    QWidget* sheet;
    QLabel* banner;    // Image1
    QGroupBox* frame;  // GroupBox1
    QTextEdit* text;   // Memo1
    QLabel* linkWord;  // StaticText1
    QLabel* copyright; // Label22
};

InformationPage buildInformationPage();
