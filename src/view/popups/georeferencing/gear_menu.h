/// The gear button of the georeferencing pages: a menu that explains an optional step above the button that starts it.
#pragma once

#include <QString>

class QPushButton;
class QToolButton;

/// The menu closes when its button is clicked; connect to `button` for the step itself.
QToolButton* makeGearMenu(const QString& explanation, const QString& buttonText, QPushButton** button);
