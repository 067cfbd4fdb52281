#pragma once
// A modal error box centred on the screen: the error icon, the text, and one OK button that is
// the default and also answers Esc. Returns once the box is closed; timers keep running.
#include <QString>

class QWidget;

void show_error_box(QWidget* owner, const QString& caption, const QString& text);
