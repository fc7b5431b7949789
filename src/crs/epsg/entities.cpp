/*
 * Holds the arithmetic and checks behind the registry records. Raw parameters pass through
 * assignParameters, which scales them by their units, and Helmert builds its matrices from the
 * results. A geographic CRS picks its default operation by index and falls back to the shared
 * identity operation, so callers get a usable pointer either way.
 */
#include "crs/epsg/entities.h"

#include "core/log.h"

#include <Eigen/LU>

#include <map>
#include <stdexcept>

namespace crs {

QString unitSymbol(int code) {
    static const std::map<int, const char*> symbols = {
        {-1, "?"},       {1025, "mm"},    {1033, "cm"},          {9001, "m"},     {9002, "ft"},
        {9003, "ftUS"},  {9005, "ftCla"}, {9014, "ftm"},         {9030, "nmi"},   {9031, "GLM"},
        {9033, "chUS"},  {9034, "lkUS"},  {9035, "miUS"},        {9036, "km"},    {9037, "ydCla"},
        {9038, "chCla"}, {9039, "lkCla"}, {9040, "ydSe"},        {9041, "ftSe"},  {9042, "chSe"},
        {9043, "lkSe"},  {9050, "ydBnA"}, {9051, "ftBnA"},       {9052, "chBnA"}, {9053, "lkBnA"},
        {9060, "ydBnB"}, {9061, "ftBnB"}, {9062, "chBnB"},       {9063, "lkBnB"}, {9080, "ftInd"},
        {9084, "ydInd"}, {9094, "ftGC"},  {9096, "yd"},          {9097, "ch"},    {9098, "lk"},
        {9101, "rad"},   {9102, "deg"},   {9103, "min"},         {9104, "sec"},   {9105, "gr"},
        {9108, "DMSH"},  {9109, "µrad"},  {9110, "DDD.MMSSsss"}, {9113, "cc"},    {9122, "deg"},
        {9201, ""},      {9202, "ppm"},   {9301, "chSe(T)"}};
    // The fallback below reads the kNoCode entry with at(), so that entry has to stay in the table
    // or an unknown code would throw.
    const auto found = symbols.find(code);
    if (found != symbols.end())
        return QString::fromUtf8(found->second);
    logErr() << "Missing symbol for unit id " << code << '\n';
    return QString::fromUtf8(symbols.at(kNoCode));
}

void assignParameters(std::span<const Parameter> parameters, std::initializer_list<double*> targets) {
    // The count is checked before the first write, so a failed call leaves the targets untouched.
    // Surplus parameters are ignored.
    if (parameters.size() < targets.size())
        throw std::invalid_argument("Expected " + std::to_string(targets.size()) + " parameter(s)");
    auto parameter = parameters.begin();
    for (double* target : targets) {
        *target = parameter->value * parameter->unit->factor;
        ++parameter;
    }
}

// A box from west 170 to east -170 crosses the antimeridian: -170 - 170 + 360 gives a width of 20
// degrees. The result ignores that degrees of longitude shrink towards the poles, so it serves to
// compare boxes, not to measure them.
double Area::squareDegrees() const {
    return (east - west + (west > east ? 360 : 0)) * (north - south);
}

// With an empty list even index 0 is out of range, which yields the identity operation.
const TransformOperationBase* GeographicCoordinateSystem::defaultTransformation() const {
    const bool isListed = defaultIndex >= 0 && defaultIndex < std::ssize(transformations);
    return isListed ? transformations[defaultIndex] : &defaultEntity<SingleTransformOperation>();
}

// The parameters come in groups, and a group that is not given keeps its zeros: three parameters
// leave a pure translation.
Helmert::Helmert(std::span<const Parameter> parameters) {
    const std::size_t count = parameters.size();
    if (count != 0 && count != 3 && count != 6 && count != 7)
        throw std::invalid_argument("Expected 0, 3, 6, or 7 parameters");
    if (count >= 3)
        assignParameters(parameters, {&tx, &ty, &tz});
    if (count >= 6)
        assignParameters(parameters.subspan(3), {&rx, &ry, &rz});
    if (count == 7)
        assignParameters(parameters.subspan(6), {&ds});

    // The scale multiplies the rotation but not the translation. A ds of 1 ppm has already become
    // 0.000001 here, so the factor is 1.000001.
    const Eigen::Matrix3d smallRotation{{1, -rz, ry}, {rz, 1, -rx}, {-ry, rx, 1}};
    forward.topLeftCorner<3, 3>() = (1 + ds) * smallRotation;
    forward.topRightCorner<3, 1>() = Eigen::Vector3d(tx, ty, tz);
    // Inverting the matrix, rather than negating the parameters, makes the way back undo the
    // small-angle form up to rounding.
    inverse = forward.inverse();
}

bool SingleTransformOperation::isIdentity() const {
    const Helmert& h = helmert;
    return h.tx == 0 && h.ty == 0 && h.tz == 0 && h.rx == 0 && h.ry == 0 && h.rz == 0 && h.ds == 0;
}

ConcatTransformOperation::ConcatTransformOperation(const OperationHeader& header, Steps stepsInOrder)
    : TransformOperationBase(header), steps(std::move(stepsInOrder)) {
    if (steps.empty())
        throw std::invalid_argument("Expected at least one step");
}

} // namespace crs
