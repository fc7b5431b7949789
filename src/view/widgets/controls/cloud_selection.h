/// Choosing point clouds and their classes.
#pragma once

#include "project/cloud/point_cloud.h"

#include <QWidget>

#include <set>

class QComboBox;
class QListWidget;

/// The classes of a cloud, each with a check box.
class ClassSelectionWidget : public QWidget {
    Q_OBJECT

public:
    explicit ClassSelectionWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Whether there is anything to choose in any of the clouds.
    static bool hasSeveralClasses(const MorvanePointCloud::Vector& clouds);

    /// The visible classes start checked. Null empties the list without a signal.
    void setClasses(const MorvanePointCloud* cloud);
    std::set<std::uint8_t> selectedClasses() const;

Q_SIGNALS:
    void selectionChanged();

private:
    QListWidget* m_list;
};

/// For a combo box whose item data are `MorvanePointCloud::Ptr`. Without such an item, these change nothing.
void selectFirstRenderedCloud(QComboBox* combo);
void selectFirstCloud(QComboBox* combo);
