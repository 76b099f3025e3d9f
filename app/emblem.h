#pragma once

#include <QIcon>

// The program's emblem at the sizes drawn when the program was built; each is
// read only when a size is asked for.
QIcon tolvanaEmblem();
