#pragma once

#include <QImage>
#include <QList>
#include <QString>

// A cut-out of the board, one text row per board row: '.' empty, 'Y' yellow, 'B' black.
using BoardRows = QList<QString>;

// Before conversion: a ring of black cells around two yellow and some empty cells,
// with yellow cells outside along its upper side.
BoardRows rulesBefore();

// The same cut-out with every cell the black ring encloses turned black.
BoardRows convertEnclosed(const BoardRows &rows);

// The cut-out drawn with the cell pictures at their 34-pixel pitch, cropped to 304 x 325.
QImage rulesPicture(const BoardRows &rows);
