#pragma once

class QApplication;

// What start-up does before the window is built: the application title, the
// look (style and font) and the emblem. Tests call it too.
void prepareApplication(QApplication& application);
