/// The web map of the project's images and ground control points: a web page of our own over Leaflet, which reads
/// the project through a web channel object named "context" (see map_context.h). The page and its library are
/// resources of the program; map tiles come only from the address that the setting `MapSettings::kTileAddress` names,
/// and without one nothing is fetched.
///
/// The page is loaded when the view is first shown, not when it is made. GUI thread only.
#pragma once

#include <QWebEngineView>

#include <memory>

class CsHandler;
class MorvaneProject;
class QvMapsRenderAreaContext;
class QWebChannel;

class QvMapsRenderArea : public QWebEngineView {
    Q_OBJECT

public:
    /// The handler must outlive the view. Throws `std::runtime_error` "Could not load: NAME" when a resource of the
    /// page is missing.
    QvMapsRenderArea(const CsHandler& handler, std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);
    ~QvMapsRenderArea() override;

    /// Without a sandbox that it can start, the web engine ends the whole process when it makes its first page. So the
    /// first view, or whatever else comes first to the engine, calls this: where no sandbox can be had, the engine is
    /// told to go without (the switch that Qt WebEngine documents), unless the user set that switch, and the log says
    /// so once.
    static void prepareWebEngine();

    QvMapsRenderAreaContext& context() const { return *m_context; }
    bool isLoaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent* event) override;
    /// Left to the parent: the page offers no menu of its own.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addScript(const QString& name, const QString& source, int injectionPoint);

    std::unique_ptr<QWebChannel> m_channel;
    std::unique_ptr<QvMapsRenderAreaContext> m_context;
    bool m_loaded = false;
};
