#include "view/map/map_render_area.h"

#include "view/map/map_context.h"
#include "view/map/map_settings.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <stdexcept>

#include <unistd.h>

namespace {

/// The page's origin: its own resources, so that it reaches nothing else.
const QUrl kBaseUrl("qrc:///maps/");

constexpr const char* kTranslationKeys[] = {
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "msg_loading"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "msg_data_error"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "msg_no_content"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "msg_map_error"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "elem_image_enabled"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "elem_image_disabled"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "elem_ground_control_point"),
    QT_TRANSLATE_NOOP("QvMapsRenderArea", "elem_validation_point"),
};

QString readResource(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Could not load: " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

/// The texts go in as JSON, so that no quote or backslash of a translation can end the script.
QString translationScript() {
    QJsonObject texts;
    for (const char* key : kTranslationKeys)
        texts.insert(key, QCoreApplication::translate("QvMapsRenderArea", key));
    return "const qvs_tr = " + QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact)) + ";";
}

/// The glyphs go in as data, which the page can use as masks whatever it makes of the resources' names.
QString glyphRules() {
    QString rules;
    for (const auto& [kind, icon] : {std::pair("image", "icon_camera_parameters"), {"gcp", "icon_add_location"}}) {
        QFile file(QString(":/") + icon);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("Could not load: ") + icon);
        rules += QString(".qvs_marker .glyph.%1 { -webkit-mask-image: url(\"data:image/svg+xml;base64,%2\"); }")
                     .arg(kind, QString::fromLatin1(file.readAll().toBase64()));
    }
    return rules;
}

QString styleScript(const QString& styleSheet) {
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"css", styleSheet.simplified() + glyphRules()}}).toJson(QJsonDocument::Compact));
    return QString("(function() { const style = document.createElement('style'); style.id = 'ardentis.css'; "
                   "style.textContent = %1.css; document.head.appendChild(style); })()")
        .arg(text);
}

constexpr char kSandboxSwitch[] = "QTWEBENGINE_DISABLE_SANDBOX";

/// Why the web engine's sandbox cannot start here, or nothing. Its renderers sandbox themselves in user namespaces,
/// which Chromium refuses to do for root, and which the kernel may not grant.
QString sandboxObstacle() {
    if (geteuid() == 0)
        return "the process runs as root";
    QFile namespaces("/proc/sys/user/max_user_namespaces");
    if (namespaces.open(QIODevice::ReadOnly) && namespaces.readAll().trimmed() == "0")
        return "the system grants no user namespaces";
    return {};
}

/// The parent, once the web engine is ready for a view.
QWidget* withWebEngineReady(QWidget* parent) {
    QvMapsRenderArea::prepareWebEngine();
    return parent;
}

} // namespace

QvMapsRenderArea::QvMapsRenderArea(const CsHandler& handler, std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QWebEngineView(withWebEngineReady(parent)),
      m_channel(std::make_unique<QWebChannel>()),
      m_context(
          std::make_unique<QvMapsRenderAreaContext>(handler, std::move(project), MapSettings::kTileAddress.value())) {
    m_channel->registerObject("context", m_context.get());
    page()->setWebChannel(m_channel.get());
    addScript("qwebchannel.js", readResource(":/qtwebchannel/qwebchannel.js", "qwebchannel.js"),
              QWebEngineScript::DocumentCreation);
    addScript("ardentis-translations.js", translationScript(), QWebEngineScript::DocumentCreation);
    addScript("ardentis.js", readResource(":/maps/ardentis.js", "ardentis.js"), QWebEngineScript::DocumentCreation);
    addScript("ardentis.css", styleScript(readResource(":/maps/ardentis.css", "ardentis.css")),
              QWebEngineScript::DocumentReady);
}

void QvMapsRenderArea::prepareWebEngine() {
    static const bool prepared = [] {
        if (const QString obstacle = sandboxObstacle();
            !obstacle.isEmpty() && !qEnvironmentVariableIsSet(kSandboxSwitch)) {
            qputenv(kSandboxSwitch, "1");
            QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning().noquote()
                << "The map's web engine runs without its sandbox:" << obstacle;
        }
        return true;
    }();
    (void)prepared;
}

QvMapsRenderArea::~QvMapsRenderArea() {
    // The page goes before the channel and the context it holds.
    setPage(nullptr);
}

void QvMapsRenderArea::addScript(const QString& name, const QString& source, int injectionPoint) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setInjectionPoint(QWebEngineScript::InjectionPoint(injectionPoint));
    script.setRunsOnSubFrames(false);
    page()->scripts().insert(script);
}

void QvMapsRenderArea::showEvent(QShowEvent* event) {
    if (!m_loaded) {
        setHtml(readResource(":/maps/index.html", "index.html"), kBaseUrl);
        m_loaded = true;
    }
    QWebEngineView::showEvent(event);
}

void QvMapsRenderArea::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}
