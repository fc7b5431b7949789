/// Whether the window's 3D views can be made, and what stands in their place where they cannot.
#pragma once

class QLabel;

/// The shared context of the application offers the version that the 3D views ask for.
bool isOpenGlUsable();
/// The application has a shared context at all, which the web map draws with: without one, its view cannot be made.
bool hasOpenGlContext();
/// A centred notice that names the version needed.
QLabel* makeNoOpenGlNotice();
