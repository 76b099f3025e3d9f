#pragma once

#include <QIcon>

// The program's emblem at the sizes drawn when the program was built.
QIcon tolvanaEmblem();
