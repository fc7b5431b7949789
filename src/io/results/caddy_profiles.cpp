/*
 * Sorts a list of profiles by id into longitudinal and transverse ones, formats each as a title
 * line followed by one line per point, and saves the two texts side by side. A transverse profile
 * is reached through the longitudinal one that shares its id. Both texts are complete before the
 * first file is opened.
 */
#include "io/results/caddy_profiles.h"

#include "io/formats/format_kit.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

/// Tells apart the points of different clouds.
QChar codeOf(const MorvaneProfile& profile) {
    // The second remainder keeps negative ids in range: -1 becomes 34, which is 'z'. Codes repeat
    // after 35 clouds, so ids 0 and 35 both give '1'.
    constexpr std::string_view kCodes = "123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int kCount = kCodes.size();
    return kCodes[(profile.cloudId % kCount + kCount) % kCount];
}

QString block(const QString& title, const MorvaneProfile& profile, double zeroStation) {
    QString text = title + "\r\n";
    for (const QPointF& point : profile.line2d)
        text += QString("%1 %2 %3%4\r\n")
                    .arg(point.x() - zeroStation, 15, 'f', 3)
                    .arg(point.y() + profile.origin.z(), 15, 'f', 3)
                    .arg("00", 6)
                    .arg(codeOf(profile));
    return text;
}

// A line break would split the title line, so it becomes a space. A second "A" is called "A (1)",
// a third "A (2)".
QString claimName(QString name, QSet<QString>& taken) {
    name.replace('\r', ' ').replace('\n', ' ');
    QString unique = name;
    for (int number = 1; taken.contains(unique); ++number)
        unique = QString("%1 (%2)").arg(name, QString::number(number));
    taken.insert(unique);
    return unique;
}

void writeText(const QString& path, const QString& text) {
    try {
        io::OutputFile file(path);
        const QByteArray bytes = text.toLocal8Bit();
        file.write(std::string_view(bytes.constData(), bytes.size()));
        file.commit();
    } catch (const FileError& error) {
        throw error.during(io::kSaveProfiles, "CADdy").inFile(path);
    }
}

} // namespace

void exportProfiles(const QString& path, const MorvaneProfile::Vector& profiles) {
    std::map<int, const MorvaneProfile*> longitudinal;
    std::map<int, std::vector<const MorvaneTransverseProfile*>> transverse;
    for (const auto& profile : profiles) {
        if (const auto* across = dynamic_cast<const MorvaneTransverseProfile*>(profile.get()))
            transverse[profile->id].push_back(across);
        else
            longitudinal[profile->id] = profile.get();
    }

    QString lng;
    QString que;
    QSet<QString> names;
    for (const auto& [id, profile] : longitudinal) {
        const QString name = claimName(profile->name(), names);
        lng += block(name, *profile, 0);
        // Stations count from `transverseDistanceLeft`: with 5 there, a point at x = 0 is written
        // as -5.000.
        for (const MorvaneTransverseProfile* across : transverse[id])
            que += block(name + '+' + QString::number(across->transverseDistanceStart, 'f', 2), *across,
                         across->transverseDistanceLeft);
    }

    const QFileInfo target(path);
    const QString stem = target.dir().filePath(target.completeBaseName());
    writeText(stem + ".lng", lng);
    writeText(stem + ".que", que);
}
