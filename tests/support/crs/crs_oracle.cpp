/*
 * Formats a point as text, pipes it through a PROJ command-line tool and parses the three numbers
 * that come back.
 */
#include "support/crs/crs_oracle.h"

#include "support/common/environment.h"

namespace support {

MorvaneCRS epsg(int code) {
    return MorvaneCRS::fromAuthorityCode("EPSG", QString::number(code));
}

Eigen::Vector3d runProjTool(const QString& program, const QStringList& arguments, const Eigen::Vector3d& point) {
    const QString input = QString::asprintf("%.12f %.12f %.12f\n", point.x(), point.y(), point.z());
    const ToolResult result = runTool(program, QStringList{"-d", "10"} + arguments, input.toUtf8());
    // simplified() turns the tool's tabs and line ends into single spaces. If a field is missing,
    // value() gives an empty string, which fails to parse and so raises the error below.
    const QStringList fields = result.output.simplified().split(' ');
    Eigen::Vector3d converted;
    for (int i = 0; i < 3; ++i) {
        bool isNumber = false;
        converted[i] = fields.value(i).toDouble(&isNumber);
        if (!isNumber)
            throw std::runtime_error((program + " failed: " + result.output + result.errors).toStdString());
    }
    return converted;
}

Eigen::Vector3d cs2cs(const QString& source, const QString& target, const Eigen::Vector3d& point) {
    return runProjTool("cs2cs", {source, target}, point);
}

} // namespace support
