// Writes a rendered survey flight, with its true cameras and control points, into a folder.
#include "support/flight/flight.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

// The try block spans the whole body, so a std::exception thrown while parsing, rendering or
// writing ends in the handler below with exit code 1.
int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    // Declared before the parser because its initial width, strips and photosPerStrip become the
    // option defaults shown in the help.
    support::FlightOptions options;

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a drone flight over a known site in EPSG:32633.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Receives photos/, cameras.txt and the control points.");
    parser.addOptions(
        {{"width", "Image width; the height is three quarters of it.", "pixels", QString::number(options.width)},
         {"strips", "Number of strips.", "count", QString::number(options.strips)},
         {"photos", "Photographs in a strip.", "count", QString::number(options.photosPerStrip)},
         {"obliques", "Oblique views around the site.", "count", "0"},
         {"k1", "Radial lens distortion.", "coefficient", "0"},
         {"readout", "Rolling-shutter readout time.", "seconds", "0"},
         {"gps-noise", "Standard deviation of the GPS positions.", "metres", "0"}});
    // Prints a message and exits the process itself on --help or an unknown option.
    parser.process(application);

    options.width = parser.value("width").toInt();
    // Multiplying first keeps the integer division accurate: 1001 gives 3003 / 4 = 750, while a
    // width of 1 gives 0.
    options.height = options.width * 3 / 4;
    options.strips = parser.value("strips").toInt();
    options.photosPerStrip = parser.value("photos").toInt();
    options.obliqueViews = parser.value("obliques").toInt();
    options.distortion.k1 = parser.value("k1").toDouble();
    options.readoutTime = parser.value("readout").toDouble();
    options.gpsNoise = parser.value("gps-noise").toDouble();
    // toInt() yields 0 for text that is not a number, so the minimum also catches mistyped counts.
    // showHelp() exits and never returns, which guarantees first() below has an element.
    if (parser.positionalArguments().size() != 1 ||
        std::min({options.height, options.strips, options.photosPerStrip}) < 1)
        parser.showHelp(1);

    support::Flight(options).write(parser.positionalArguments().first());
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
