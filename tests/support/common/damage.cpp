/*
 * Hands a reader damaged copies of sound bytes or of a file, and can limit file sizes so that
 * writes fail as on a full disk. Each seed makes one copy with one to three changes, so a reported
 * seed leads back to its damage. The file versions build on the one for bytes and give each copy
 * the same path in a temporary folder.
 */
#include "support/common/damage.h"

#include "support/common/environment.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace support {
namespace {

using namespace std::string_view_literals;

constexpr int kHeaderBytes = 512;
// The sv suffix keeps the zero bytes, at which a plain C string would end.
constexpr std::string_view kExtremeIntegers[] = {"\0\0\0\0"sv,         "\xff\xff"sv,
                                                 "\xff\xff\xff\xff"sv, "\xff\xff\xff\x7f"sv,
                                                 "\0\0\0\x80"sv,       "\xff\xff\xff\xff\xff\xff\xff\x7f"sv};
constexpr const char* kExtremeTexts[] = {"-", "99999999999", "-1", "nan", "1e308", "\n", " "};

// `bytes` must not be empty, since below(0) would divide by zero; a truncation may leave it empty.
void mutate(QByteArray& bytes, std::mt19937& random) {
    const auto below = [&](std::size_t limit) { return int(random() % limit); };
    // Counts and offsets crowd the head of a file, so it gets half of the damage.
    const int at = below(below(2) ? std::min(bytes.size(), kHeaderBytes) : bytes.size());
    const std::string_view integer = kExtremeIntegers[below(std::size(kExtremeIntegers))];
    switch (below(8)) {
    case 0:
        bytes.truncate(below(bytes.size()));
        break;
    case 1:
        bytes.remove(at, 1 + below(64));
        break;
    case 2:
        bytes.insert(at, bytes.mid(below(bytes.size()), 1 + below(64)));
        break;
    case 3:
        bytes.insert(at, kExtremeTexts[below(std::size(kExtremeTexts))]);
        break;
    case 4:
        bytes.replace(at, integer.size(), integer.data(), integer.size());
        break;
    case 5:
        bytes[at] = char(bytes[at] ^ 1 << below(8));
        break;
    default:
        bytes[at] = char(below(256));
    }
}

rlim_t exchangeFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the old value can be set again without special rights.
    const rlim_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

void forEachMutation(const QByteArray& sound, int count, const std::function<void(const QByteArray&)>& read) {
    if (const int wanted = qEnvironmentVariableIntValue("TOLLVIK_MUTATIONS"); wanted > 0)
        count = wanted;
    for (int seed = 0; seed < count; ++seed) {
        std::mt19937 random(seed);
        QByteArray bytes = sound;
        // Seeds 0, 1, 2 and 3 ask for 1, 2, 3 and 1 changes, fewer if a truncation leaves nothing
        // to damage.
        for (int changes = 1 + seed % 3; changes > 0 && !bytes.isEmpty(); --changes)
            mutate(bytes, random);
        // std::bad_alloc is a std::exception, so it has to be caught first to count as a failure.
        try {
            read(bytes);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "mutation " << seed << " exhausted the memory";
        } catch (const std::exception&) {
            // A refusal is a sound answer.
        }
    }
}

void forEachMutatedFile(const QString& path, int count, const std::function<void(const QString&)>& read) {
    forEachMutatedFile(QFileInfo(path).fileName(), fileBytes(path), std::identity(), count, read);
}

void forEachMutatedFile(const QString& name, const QByteArray& content,
                        const std::function<QByteArray(const QByteArray&)>& seal, int count,
                        const std::function<void(const QString&)>& read) {
    const QTemporaryDir folder;
    const QString copy = folder.filePath(name);
    forEachMutation(content, count, [&](const QByteArray& bytes) {
        // Truncating a file in place makes some file systems flush it.
        QFile::remove(copy);
        // The seal is applied after the damage, so whatever it adds is itself intact.
        writeBytes(copy, seal(bytes));
        read(copy);
    });
}

FullDisk::FullDisk(qint64 bytes) {
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead. It stays ignored after the destructor, which restores only the limit. The limit
    // holds for each file the process writes, not for their sum.
    std::signal(SIGXFSZ, SIG_IGN);
    m_previousLimit = exchangeFileSizeLimit(bytes);
}

FullDisk::~FullDisk() {
    exchangeFileSizeLimit(m_previousLimit);
}

} // namespace support
