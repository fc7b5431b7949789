/*
 * Saves one small hand-built scene in several formats and has Python scripts read the files back
 * and check them value by value. The fixture's constructor fills the scene, `save` writes it to a
 * temporary folder and `expectPythonAccepts` runs a script there. The scripts repeat numbers from
 * the constructor, so the two must be changed together.
 */
#include "multiview/solvers/linear_algebra.h"
#include "sfm/export/scene_export.h"
#include "support/common/environment.h"
#include "support/sfm/synthetic_block.h"

#include <QDir>
#include <gmock/gmock.h>

namespace multiview::sfm {
namespace {

class SceneExport : public testing::Test {
protected:
    SceneExport() {
        m_scene.root_path = "/photos";
        m_scene.views[0] = std::make_shared<View>("a\\b/one & two.jpg", 0, 0, 0, 4000, 3000);
        for (const Index id : {1, 2}) {
            const auto priors = std::make_shared<ViewPriors>("p.jpg", id, id, id, 4000, 3000);
            // Both views get the same centre, but view 2 does not use it and must be written like
            // a plain view.
            priors->use_pose_center_prior = id == 1;
            priors->center = {7, 8, 9};
            m_scene.views[id] = priors;
        }
        m_scene.intrinsics[0] =
            std::make_shared<Pinhole_Intrinsic_Radial_K3>(4000, 3000, 3000, 2001, 1499, -0.1, 0.02, 0.01);
        m_scene.intrinsics[1] =
            std::make_shared<Pinhole_Intrinsic_Brown_T2>(4000, 3000, 2900, 1990, 1510, 0.1, 0.2, 0.3);
        m_scene.intrinsics[2] = std::make_shared<Intrinsic_Spherical>(4000, 2000);
        // Near 5100123 a float moves in steps of 0.5, so 5100123.45 survives only if it is kept as
        // a double throughout.
        Landmark& landmark = m_scene.structure[5] = {{500010.123456789, 5100123.45, 301}, {}};
        for (const Index id : {0, 1}) {
            m_scene.poses[id] = {rotationOf({3, 0.1, 0.2 * id}), {500000.0 + id, 5100120, 380}};
            // The pose must be set first, as the point is projected through it. The script repeats
            // this projection from the saved pose and camera, to within 1e-9.
            landmark.observations[id] = {m_scene.intrinsics[id]->project(m_scene.poses[id].apply(landmark.X)), 11, 1.5};
        }
        m_scene.control_points[3].X = {1, 2, 3};
    }

    bool save(const QString& name, unsigned parts = ScenePart::ALL) {
        return saveScene(m_scene, m_folder.filePath(name).toStdString(), parts);
    }

    // Scripts run inside the temporary folder and open files by bare name. A failed assert gives a
    // nonzero exit code, and its traceback is shown.
    void expectPythonAccepts(const QString& script) {
        const support::ToolResult result =
            support::runPython("import os, sys\nos.chdir(sys.argv[1])\n" + script, {m_folder.path()});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    }

    support::CapturedConsole m_console;
    QTemporaryDir m_folder;
    SfM_Data m_scene;
};

TEST_F(SceneExport, ArchivesHoldTheSameSceneForOtherReaders) {
    ASSERT_TRUE(save("s.json") && save("s.xml") && save("s.bin") && save("empty.json", 0));
    // The JSON file is checked first and then serves as the reference for the XML and binary ones.
    // A type's name is written at its first use only: view 1 carries it, while view 2 refers back
    // with id 1. In the binary file a string is its length in 8 bytes and then its text, so p.jpg
    // takes 13.
    expectPythonAccepts(R"(
import json, struct, numpy as np, xml.etree.ElementTree as xml
scene = json.load(open('s.json'))
parts = ['views', 'intrinsics', 'extrinsics', 'structure', 'control_points']
assert list(scene) == ['sfm_data_version', 'root_path'] + parts
assert json.load(open('empty.json')) == dict(sfm_data_version='0.3', root_path='/photos', **{p: [] for p in parts})
views, cameras, poses, points, _ = ({i['key']: i['value'] for i in scene[p]} for p in parts)

pointers = [*views.values(), *cameras.values()]
first = 1 << 31
assert [p['polymorphic_id'] for p in pointers] == [1 << 30, first + 1, 1, first + 2, first + 3, first + 4]
assert [p.get('polymorphic_name') for p in pointers] == [
    None, 'view_priors', None, 'pinhole_radial_k3', 'pinhole_brown_t2', 'spherical']
assert [p['ptr_wrapper']['id'] - first for p in pointers] == [1, 2, 3, 4, 5, 6]
plain, placed, unplaced, radial, brown, panorama = (p['ptr_wrapper']['data'] for p in pointers)
assert (plain['local_path'], plain['filename']) == ('a\\b', 'one & two.jpg')
assert placed['center'] == [7, 8, 9] and list(unplaced) == list(plain)
assert panorama == {'value0': {'width': 4000, 'height': 2000}}

for seen, (camera, k) in zip(points[5]['observations'], [(radial, radial['disto_k3']), (brown['value0'], brown['disto_t2'])]):
    pose = poses[seen['key']]
    p = np.array(pose['rotation']) @ (np.array(points[5]['X']) - pose['center'])
    p = p[:2] / p[2]
    pixel = camera['focal_length'] * p * np.polyval([k[2], k[1], k[0], 1], p @ p) + camera['principal_point']
    assert np.abs(pixel - seen['value']['x']).max() < 1e-9

def compare(node, value):
    if isinstance(value, (dict, list)):
        names = list(value) if isinstance(value, dict) else ['value%d' % i for i in range(len(value))]
        assert [child.tag for child in node] == names
        for child, inner in zip(node, value.values() if isinstance(value, dict) else value):
            compare(child, inner)
    else:
        assert ((node.text or '') if isinstance(value, str) else json.loads(node.text)) == value
compare(xml.parse('s.xml').getroot(), scene)

def pack(value, name=None):
    if isinstance(value, dict): return b''.join(pack(v, n) for n, v in value.items())
    if isinstance(value, list): return struct.pack('<Q', len(value)) + b''.join(map(pack, value))
    if isinstance(value, str): return struct.pack('<Q', len(value)) + value.encode()
    return struct.pack('<f' if name == 'scale' else {bool: '?', int: '<I', float: '<d'}[type(value)], value)
assert open('s.bin', 'rb').read() == b'\1' + pack(scene)
)");
}

TEST_F(SceneExport, PointsAndTextKeepMapCoordinates) {
    ASSERT_TRUE(save("s.ply") && save("s.baf"));
    expectPythonAccepts(R"(
import struct
header, body = open('s.ply', 'rb').read().split(b'end_header\n')
assert header == (b'ply\nformat binary_little_endian 1.0\ncomment generated by Tollvik\nelement vertex 5\n'
                  b'property double x\nproperty double y\nproperty double z\n'
                  b'property uchar red\nproperty uchar green\nproperty uchar blue\n')
assert list(struct.iter_unpack('<3d3B', body)) == [
    (500000, 5100120, 380, 0, 255, 0), (500001, 5100120, 380, 0, 255, 0), (7, 8, 9, 0, 0, 255),
    (500010.123456789, 5100123.45, 301, 255, 255, 255), (1, 2, 3, 255, 0, 0)]
lines = [list(map(float, line.split())) for line in open('s.baf')]
assert lines[:4] == [[3], [3], [1], [3000, 2001, 1499, -0.1, 0.02, 0.01]]
assert lines[7][9:] == [500001, 5100120, 380] and lines[8] == [1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0]
assert lines[9][:6] == [500010.123456789, 5100123.45, 301, 2, 0, 0] and len(lines[9]) == 12
assert open('s_imgList.txt').read().endswith('/photos/p.jpg 1 1\n/photos/p.jpg 2 2\n')
)");
}

TEST_F(SceneExport, ReportsWhatItCouldNotWrite) {
    // `||` goes on while the saves fail, so all three are tried. The first must stay first,
    // because its message is expected to open the console text.
    EXPECT_FALSE(save("s.PLY") || save(".json") || save("missing/s.json"));
    EXPECT_FALSE(save("s.ply", ScenePart::VIEWS | ScenePart::INTRINSICS));
    EXPECT_THAT(m_console.text(), testing::StartsWith("Unknown sfm_data export format: PLY\n"));
    // Failed saves must leave no file behind; this has to be checked before the links below fill
    // the folder.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());

    for (const char* name : {"full.json", "full.xml", "full.bin", "full.ply", "full.baf"}) {
        // On Linux /dev/full opens normally but refuses data as if the disk were full, so a save
        // that checked only the opening would wrongly return true. The link's ending picks the
        // format.
        ASSERT_TRUE(QFile::link("/dev/full", m_folder.filePath(name)));
        EXPECT_FALSE(save(name)) << name;
    }
}

} // namespace
} // namespace multiview::sfm
