/// The merge wizard: the region of interest first, then every input resampled onto the grid of the finest one inside
/// it, over an empty result of that grid. One input at a time is shown over the result with an adjustable opacity,
/// and pasted whole, or merged inside a drawn polygon with a blended border. Finish adds the result to the project;
/// Cancel shows the inputs again. GUI thread only; the preparation and the merge run through the host's runner.
#pragma once

#include "ortho/orthophoto_merge.h"

#include <QWizard>
#include <QWizardPage>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QSpinBox;
class QvDofRenderArea;
class WindowHost;

class QvDofMergePage : public QWizardPage {
    Q_OBJECT

public:
    QvDofMergePage(WindowHost& host, DofManipulation::MergeOptions::Ptr options, QWizard* parent = nullptr);

    void initializePage() override;
    /// Only once a preparation has succeeded, so that Finish never adds a missing or half-made result.
    bool isComplete() const override { return m_prepared; }

    QvDofRenderArea& view() const { return *m_view; }
    QListWidget& list() const { return *m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepared(std::optional<bool> result);
    MorvaneDOF::Vector displayed() const;
    void show(bool fit);
    void clicked(QListWidgetItem* item);
    void selectMergeArea();
    void mergeSelection();
    void pasteSelected();
    void refreshView();
    void updateButtons();

    WindowHost& m_host;
    DofManipulation::MergeOptions::Ptr m_options;
    QvDofRenderArea* m_view;
    QListWidget* m_list;
    QPushButton* m_selectArea;
    QPushButton* m_merge;
    QPushButton* m_paste;
    QSpinBox* m_blending;
    QSlider* m_alpha;
    QListWidgetItem* m_selected = nullptr;
    bool m_prepared = false;
};

class QvDofMergeWizard : public QWizard {
    Q_OBJECT

public:
    /// `options` holds the inputs, which the caller has hidden.
    QvDofMergeWizard(WindowHost& host, DofManipulation::MergeOptions::Ptr options, QWidget* parent = nullptr,
                     Qt::WindowFlags flags = {});

    /// Adds the result; the inputs stay hidden.
    void accept() override;
    /// Shows the inputs again.
    void reject() override;

private:
    WindowHost& m_host;
    DofManipulation::MergeOptions::Ptr m_options;
};
