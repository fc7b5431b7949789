/// The toolbars that float over a 3D view. They keep no state: a switch shows and changes an entry of the view model.
#pragma once

#include "view/widgets/toolbar/viewer_toolbar.h"

class QvRenderArea;

class QvRenderAreaMainToolbarWidget final : public QvViewerToolbar {
public:
    explicit QvRenderAreaMainToolbarWidget(QvRenderArea* view);
};

class QvRenderAreaAuxiliaryToolbarWidget final : public QvViewerToolbar {
public:
    explicit QvRenderAreaAuxiliaryToolbarWidget(QvRenderArea* view);
};
