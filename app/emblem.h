#pragma once

#include <QIcon>

// The program's emblem: a cylinder wall cut open with its exhaust port,
// drawn as vectors so it stays sharp at every size.
QIcon tolvanaEmblem();
void paintEmblem(class QPainter& painter, int size);
