"""A project with every kind of object, made from the schema alone, for the tests of the project file.

The field at place n of a record (counting from 1) holds n, or n + 0.5 when it is a real number; a text holds the
field's name. `sample` changes only what must be consistent. `args` are the schema, a JPEG, a PNG and the project file.
"""
schema = json.load(open(args[0]))
jpeg, png = open(args[1], 'rb').read(), open(args[2], 'rb').read()
file = args[3]
named = {}


def collect(type):
    if isinstance(type, list):
        for branch in type:
            collect(branch)
    elif isinstance(type, dict):
        named[type.get('name')] = type
        collect([field['type'] for field in type.get('fields', [])] + [type.get('items')])


def make(type, name='', place=1, **changes):
    if isinstance(type, list):
        return make(type[-1], name, place)
    if isinstance(type, str) and type not in named:
        return {'boolean': place % 2 == 0, 'int': place, 'long': place, 'float': place + 0.5, 'double': place + 0.5,
                'string': '2021-03-04T05:06:%02d' % place if 'datetime' in name else name, 'bytes': b'\0\1'}[type]
    type = named[type] if isinstance(type, str) else type
    if type.get('name') == 'ImageTwoComponent':
        return {'rgb': {'format': 'JPG', 'data': jpeg}, 'alpha': {'format': 'PNG', 'data': png}}
    if type['type'] == 'array':
        return [make(type['items'], name, place)]
    if type['type'] == 'fixed':
        return bytes(range(10, 10 + type['size']))
    if type['type'] == 'enum':
        return type['symbols'][-1]
    values = {f['name']: make(f['type'], f['name'], n) for n, f in enumerate(type['fields'], 1) if f['name'] != '_types'}
    return fix(type['name'], {**values, **changes})


def xyz(x, y, z): return {'x': x, 'y': y, 'z': z}
def ids(a, b, c): return {'first': a, 'second': b, 'third': c}
def keyed(values): return {'items': [{'key': key, 'value': value} for key, value in enumerate(values, 1)]}


def fix(name, record):
    if name == 'MeshVertexRecords':
        record.update(positions=[xyz(0, 0, 1), xyz(6.5, 0, 2), xyz(0, 6.5, 3)], colors=record['colors'] * 3,
                      selections=[False, True, False], triangle_vertex_ids=[ids(0, 1, 2)],
                      triangle_uv_ids=[ids(0, 0, 0)])
        record['textures'][0]['triangles'] = [0]
    record.update({'MatrixXd': {'values': [1.0, 2.0]},
                   'PointCloud': {'id': 0, 'origin': xyz(500000.001, 5000000.001, 100.0), 'history_current': 1,
                                  'history_stack': [{'first': 0, 'second': 1}, {'first': 0, 'second': 0}]},
                   'PointCloudPointRecords': {'labels': [-2**31 + (2 << 13)], 'intensity': [65535]},
                   'Regular2dMesh': {'id': 0}, 'Full3dMesh': {'id': 1}, 'Xray': {'point_cloud_index': 1},
                   'OrthophotoSubimage': {'offset': {'x': 0, 'y': 0}}}.get(name, {}))
    return record


def sample():
    project = make(schema, _types=None, user_coord_ref_sys_ids=None, proj_coord_ref_sys=None)
    project['point_clouds'].append({**make('PointCloud'), 'id': 1})
    project['profiles'].append(make('Profile'))
    scene = project['image_set']['bundle']
    cameras = [None] + [make(type) for type in named['BundleCamera']['fields'][0]['type'][1:]]
    scene['intrinsics'] = keyed(make('BundleCameraIntrinsicParameters', camera={'BundleCameraUnion': c}) for c in cameras)
    targets = [{'diameter': 0.5}, {'size': 0.4}, {'fake': 0}]
    for bundle in [scene, project['image_set']['bundle_backup'],
                   *(project['orthophotos'][0]['subimages'][0]['data']['image_set'][b] for b in ['bundle', 'bundle_backup'])]:
        bundle['ground_control_points_prior'] = keyed(
            make('BundleGroundControlPointPrior', parameters=t, diameter=t.get('diameter', 0.0)) for t in targets)
    xray = project['xrays'][0]
    for view in [xray['view_top'], xray['view_front'], xray['view_right'], *xray['other_views']]:
        view['orthophoto']['subimages'][0]['data'] = None
    flags = [field['name'] for field in named['GeometryDataMeasurement']['fields'] if 'display' in field['name']]
    project['geometry_data']['measurements'] = [
        make('GeometryDataMeasurement', **{flag: flag == shown for flag in flags}) for shown in flags]
    return project


def remove_defaulted_fields(project):
    """Makes the schema and the project those of a version that had none of the fields with a default."""
    def strip(value, type):
        if isinstance(type, list):
            for branch in type:
                strip(value, branch)
            return
        type = named.get(type, {}) if isinstance(type, str) else type
        if isinstance(value, list) and 'items' in type:
            for item in value:
                strip(item, type['items'])
        for field in type.get('fields', []) if isinstance(value, dict) else []:
            if 'default' in field:
                value.pop(field['name'], None)
            else:
                strip(value.get(field['name']), field['type'])
    strip(project, schema)
    for type in named.values():
        if 'fields' in type:
            type['fields'] = [field for field in type['fields'] if 'default' not in field]
    del schema['fields'][0]['type'][-4:]


def differences(a, b, place='project'):
    if isinstance(a, dict) and isinstance(b, dict) and a.keys() == b.keys():
        return [d for key in a for d in differences(a[key], b[key], f'{place}.{key}')]
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return [d for i in range(len(a)) for d in differences(a[i], b[i], f'{place}[{i}]')]
    return [] if a == b else [f'{place}: {a!r:.60} != {b!r:.60}']


collect(schema)
project = sample()
