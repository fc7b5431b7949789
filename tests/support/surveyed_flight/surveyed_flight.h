/// Projects of rendered survey flights for the benchmarks of the window and its 3D view, made once and kept between
/// runs.
///
/// A flight is rendered by `render_flight` and surveyed by `examples/survey.js` at Medium, as `./run demo` does, with
/// the programs of the build that this benchmark belongs to. Each goes into a folder of its own under the folder that
/// TOLLVIK_BENCH_CACHE names, or else under `bench-cache` in the build folder: `flight/` holds the photographs, `out/`
/// the survey's results with the project `site.qvx`, and `survey.log` what the programs printed. A folder counts as
/// made once its file `made` exists; remove the folder to make it anew. The large flight takes over ten minutes on
/// eight cores.
#pragma once

#include <QDir>
#include <QPolygonF>
#include <QString>
#include <QStringList>

namespace bench {

struct SurveyedFlight {
    QString name;              ///< Of its folder in the cache.
    QStringList renderOptions; ///< For `render_flight`.
};

/// The demonstration: `render_flight` with its defaults, 24 photographs.
SurveyedFlight demonstrationFlight();
/// 300 photographs of 1200 x 900 in 12 strips; a cloud of about 3.1 million points.
SurveyedFlight largeFlight();

/// The flight's folder in the cache, made first when the cache lacks it. Throws `std::runtime_error` when a program
/// fails.
QDir surveyedFolder(const SurveyedFlight& flight);
/// The project file in that folder.
QString surveyedProject(const SurveyedFlight& flight);
/// The outline of the rendered stockpile within which the survey measured its volume, as [x, y] corners in the
/// project's coordinates.
QPolygonF stockpileOutline(const SurveyedFlight& flight);

} // namespace bench
