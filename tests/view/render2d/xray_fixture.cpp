/*
 * Puts a hollow box and its X-ray into a project and shows them in an aggregator of views, ready
 * for tests to send events to.
 */
#include "view/render2d/xray_fixture.h"

namespace xray_test {
QPointF viewportPosition(const QvXrayRenderArea& view, const QPointF& scene) {
    return view.viewportTransform().map(scene);
}

XrayViewTest::XrayViewTest() : m_cloud(hollowBox()) {
    m_project->addPointCloud(m_cloud);
    m_xray = xrayOf(*m_cloud);
    m_project->addXray(m_xray);
    m_aggregator = std::make_unique<QvXrayRenderAreaAggregator>(m_project);
    m_aggregator->resize(1000, 700);
    support::show(*m_aggregator);
    m_aggregator->setXray(m_xray);
    support::processEvents();
}

XrayViewTest::~XrayViewTest() {
    // The views go first, while the project and X-ray they show still exist.
    m_aggregator.reset();
}

QvXrayRenderArea& XrayViewTest::area(int standardView) const {
    return *m_aggregator->renderAreaOf(m_xray->view(standardView));
}

} // namespace xray_test
