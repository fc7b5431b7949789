/// The mesh chooser of the mesh tool dialogs.
#pragma once

#include "project/mesh/mesh.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;

/// One entry per mesh, its name and its pointer, of which the first shown one is current. With `preset`, that mesh is
/// current, its entry appended when the list lacks it, and the chooser is disabled.
QComboBox* makeMeshChooser(const MorvaneMesh::Vector& meshes, const MorvaneMesh* preset);

/// The mesh of the current entry: the preset for an entry that the list lacked.
MorvaneMesh* chosenMesh(const QComboBox& chooser);

/// The buttons of a mesh tool dialog, whose accept button is disabled while there is no mesh to choose.
QDialogButtonBox* makeMeshToolButtons(QDialog* dialog, const QComboBox& chooser, const QString& acceptText,
                                      const QString& rejectText);
