#pragma once

#include <QIcon>
#include <QImage>

// The program's emblem, drawn from its SVG so that it stays sharp at every
// size and screen density.
QIcon tolvanaEmblem();
QImage emblemImage(int size);
