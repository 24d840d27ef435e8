#pragma once

class QWidget;

// Sends a left click (press and release) to the middle of a widget.
void sendClick(QWidget *widget);
