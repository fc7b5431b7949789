#include "js/engine.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "io/importers/generic_telemetry_importer.h"
#include "js/enums.h"
#include "js/files/file_system.h"
#include "js/files/input_output.h"
#include "js/project/project.h"
#include "js/project/result_wrappers.h"
#include "js/values/object_factory.h"
#include "ortho/dsm/dsm_calculation.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUuid>

namespace Morvane::js {
namespace {

/// They return an object, so they work with and without `new`.
constexpr std::array kConstructors{
    "function Vector3(x, y, z) { return __factory.createNewVector3(x, y, z) }",
    "function Vector2(x, y) { return __factory.createNewVector2(x, y) }",
    "function Polygon(vertices) { return __factory.createNewPolygon(vertices) }",
    "function GroundControlPoint(position, control, accuracy) "
    "{ return __factory.createGroundControlPoint(position, control, accuracy) }",
    "function CoordinateReferenceSystem() { return __factory.createCoordinateReferenceSystem(...arguments) }",
    "CoordinateReferenceSystem.Compound = function(horizontal, vertical) "
    "{ return __factory.createCompoundCoordinateReferenceSystem(horizontal, vertical) }",
    "function importCameraParameters(path) { return __factory.importCameraParameters(path) }"};

/// The engine's own conversions of an array to text give no thought to its length: a sparse `new Array(4e9)` has no
/// elements, but would become 4 GB of commas (or 20 GB of "null,") before its memory runs out. Every array becomes text
/// by joining (in `String`, a template, or an argument that a function takes as text) or in `JSON.stringify`, which
/// asks each array for its `toJSON` first. The separators alone show such a text's least length. A text that is
/// repeated or padded beyond 2^31 characters comes out empty or unchanged instead. Where a text would be longer than
/// the engine's texts can be (2^30 characters), a `RangeError` is thrown.
constexpr auto kBoundedTexts = R"js(
(function (arrays, strings) {
    const kMaxTextLength = 2 ** 30 - 64;
    const tooLong = () => new RangeError("Invalid string length");
    const lengthOf = array => Math.min(Math.max(Math.trunc(Number(array.length)) || 0, 0), Number.MAX_SAFE_INTEGER);
    const check = (array, separator) => {
        if ((lengthOf(Object(array)) - 1) * separator.length > kMaxTextLength)
            throw tooLong();
    };
    const replace = (prototype, name, method) => Object.defineProperty(prototype, name, {value: method});

    const unboundedJoin = arrays.join, unboundedToLocaleString = arrays.toLocaleString;
    replace(arrays, "join", function join(separator) {
        const text = separator === undefined ? "," : String(separator);
        check(this, text);
        return unboundedJoin.call(this, text);
    });
    replace(arrays, "toLocaleString", function toLocaleString() {
        check(this, ",");
        return unboundedToLocaleString.apply(this, arguments);
    });
    Object.defineProperty(arrays, "toJSON", {writable: true, configurable: true, value: function toJSON() {
        check(this, "null,");
        return this;
    }});

    const unboundedRepeat = strings.repeat;
    replace(strings, "repeat", function repeat(count) {
        if (this === undefined || this === null)
            return unboundedRepeat.call(this, count);
        const text = String(this), times = Math.trunc(Number(count)) || 0;
        if (Number.isFinite(times) && text.length * times > kMaxTextLength)
            throw tooLong();
        return unboundedRepeat.call(text, times);
    });
    for (const name of ["padStart", "padEnd"]) {
        const unboundedPad = strings[name];
        replace(strings, name, {[name](maxLength, fillString) {
            if (this === undefined || this === null)
                return unboundedPad.call(this, maxLength, fillString);
            const text = String(this), length = Math.min(Math.max(Math.trunc(Number(maxLength)) || 0, 0), 2 ** 53 - 1);
            const fill = fillString === undefined ? " " : String(fillString);
            if (length > text.length && fill !== "" && length > kMaxTextLength)
                throw tooLong();
            return unboundedPad.call(text, length, fill);
        }}[name]);
    }
})(Array.prototype, String.prototype))js";

bool isProjectFile(const QString& path) {
    return path.endsWith(".qvx", Qt::CaseInsensitive);
}

} // namespace

std::shared_ptr<MorvaneProject> openProject(const QString& path) try {
    if (!isProjectFile(path))
        return MorvaneProject::create();
    const auto project = MorvaneProject::load(path);
    QDir::setCurrent(project->imageSet()->baseDirectory().path());
    QStringList notes{project->imageSet()->outsideFolderNote(), project->interruptedSavesNote()};
    notes.removeAll(QString());
    if (!notes.isEmpty())
        tellNotes(notes);
    if (!project->imageSet()->isMetadataComplete()) {
        Approximator::Root progress;
        project->imageSet()->loadMissingMetadata(progress);
    }
    return project;
} catch (const tr_exception& error) {
    // The translator dies with the application, before anyone can catch this.
    throw std::runtime_error(error.translated().toStdString());
} catch (const NamedError& error) {
    // A failure at start-up is one line: the message, which names the file and the cause. The reasons nested below it
    // are left out; only a decoding failure's was logged, where it was caught.
    throw std::runtime_error(error.message().toStdString());
}

void tellPassedOverArguments(const QStringList& positional) {
    for (qsizetype index = 0; index < positional.size(); ++index)
        if (index > 0 || !isProjectFile(positional[index]))
            QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning().noquote()
                << Engine::tr("script_argument_passed_over").arg(positional[index]);
}

Engine::Engine(const std::shared_ptr<MorvaneProject>& project, QObject* parent)
    : QObject(parent), m_pageHolder(m_engine.globalObject()) {
    m_engine.installExtensions(QJSEngine::ConsoleExtension);
    m_engine.evaluate(kBoundedTexts);
    exportEnums<TelemetryFormat, DsvImporter::ImportStatus, GenericTelemetryImporter::TelemetryColumnType,
                BundleAdjustmentMode, ReconstructionLevel, TextureResolutionLevel, FeaturesLevel, Device, PairSelection,
                MorDsmCalculation::FillHoleMode>();
    exportConstructors();
    exportObject("project", new Project(project, this));
    exportObject("fs", new FileSystem(this));
    exportObject("io", new InputOutput(this));
    m_engine.globalObject().setProperty("global", m_engine.globalObject());
    exportArguments();
}

bool Engine::run(const QString& path, const QDir& folder) {
    QFile file(folder.filePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        logError(tr("script_read_error").arg(path));
        return false;
    }
    m_engine.globalObject().property("argv").setProperty(0, path);
    return evaluate(QString::fromUtf8(file.readAll()), path);
}

bool Engine::evaluate(const QString& program, const QString& fileName) {
    // The engine returns a thrown value like any other, so only a last statement of our own shows that none was thrown.
    const QString sentinel = QUuid::createUuid().toString();
    const QJSValue result = m_engine.evaluate(program + "\n;'" + sentinel + "'", fileName);
    if (result.strictlyEquals(sentinel))
        return true;
    const QString line = QString::number(result.property("lineNumber").toInt());
    // Named as compilers name a file, so that the line can be found whatever script the console shows it under.
    const QString file = fileName.isEmpty() ? QString() : fileName + ": ";
    logError(file + tr("script_uncaught_exception").arg(line, result.toString()));
    return false;
}

template <class... Enum>
void Engine::exportEnums() {
    (exportEnum(QMetaEnum::fromType<Enum>()), ...);
}

/// As a frozen object that maps each key to its value and each value to its key.
void Engine::exportEnum(const QMetaEnum& enumeration) {
    QJSValue object = m_engine.newObject();
    for (int index = 0; index < enumeration.keyCount(); ++index) {
        object.setProperty(enumeration.key(index), enumeration.value(index));
        object.setProperty(quint32(enumeration.value(index)), enumeration.key(index));
    }
    QJSValue global = m_engine.globalObject();
    global.setProperty(enumeration.name(), global.property("Object").property("freeze").call({object}));
}

void Engine::exportConstructors() {
    m_engine.globalObject().setProperty("__factory", m_engine.newQObject(new ObjectFactory));
    for (const char* constructor : kConstructors)
        m_engine.evaluate(constructor);
}

void Engine::exportObject(const QString& name, QObject* object) {
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_engine.globalObject().setProperty(name, m_engine.newQObject(object));
}

/// Element 0 is left for the script's path.
void Engine::exportArguments() {
    const QStringList arguments = QCoreApplication::arguments();
    const int separator = arguments.indexOf("--");
    QJSValue argv = m_engine.newArray(1);
    if (separator >= 0)
        for (quint32 index = 1; const QString& argument : arguments.mid(separator + 1))
            argv.setProperty(index++, argument);
    m_engine.globalObject().setProperty("argv", argv);
}

} // namespace Morvane::js
