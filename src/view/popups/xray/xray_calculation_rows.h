/// The calculation settings of an X-ray image as the X-ray dialogs show them: target resolution in centimetres (or
/// inches) per pixel, colour transparency in percent, and a transparent background. Texts of context
/// "PointCloudXrayDialog". GUI thread only.
#pragma once

#include "crs/units.h"
#include "project/views/xray.h"

#include <functional>

class CsHandler;
class QFormLayout;

/// The first axis's unit turned into centimetres or inches; other units stay.
UnitSpecification xrayResolutionUnit(const CsHandler& csHandler);

/// The coarsest pixel that the resolution row accepts, in metres.
double xrayCoarsestPixel(const CsHandler& csHandler);

/// Appends the three editable rows, filled from `parameters`, and calls `changed` after every edit.
void addXrayCalculationRows(QFormLayout& form, const CsHandler& csHandler, XrayParameters& parameters,
                            const std::function<void()>& changed);

/// The same three values as read-only texts, and the colour transparency as the dialogs round it.
int xrayTransparencyPercent(const XrayParameters& parameters);
QString xrayResolutionText(const CsHandler& csHandler, const XrayParameters& parameters);
