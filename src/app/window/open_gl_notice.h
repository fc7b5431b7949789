/// Whether the window's 3D views can be made, and what stands in their place where they cannot.
#pragma once

class QLabel;
class QString;

/// The application has a shared context at all, which the web map draws with: without one, its view cannot be made.
bool hasOpenGlContext();
/// A centred text in place of a page that cannot be made, wrapped to the width that the page is given.
QLabel* makeNotice(const QString& text);
/// The notice that names the version needed.
QLabel* makeNoOpenGlNotice();
