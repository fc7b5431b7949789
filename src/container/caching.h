/// References from a stored object to another one, and to a folder. The encoder and decoder of a file remember the
/// place of each registered object in its list, so a reference can only point to a list that comes earlier.
#pragma once

#include "container/codec.h"

#include <QDir>

#include <stdexcept>
#include <typeindex>

namespace MorvaneAvro {

class CachingEncoder : public avro::Encoder {
public:
    using Encoder::Encoder;

    /// Throws `std::logic_error` for a plain encoder.
    static CachingEncoder& from(avro::Encoder& encoder) {
        if (auto* caching = dynamic_cast<CachingEncoder*>(&encoder))
            return *caching;
        throw std::logic_error("Encoder is not a CachingEncoder");
    }

    /// Each type has its own indices.
    template <class T>
    void registerObject(const T* object, std::uint64_t index) {
        m_indices[{typeid(T), object}] = index;
    }

    /// An optional long, absent for an object that is not registered.
    template <class T>
    void encodeReference(const T* object) {
        const auto found = m_indices.find({typeid(T), object});
        avro::encodeOptional(*this, found == m_indices.end() ? nullptr : &found->second);
    }

    /// Folders are stored relative to this absolute one, so that they can be moved together with the file.
    void setBaseFolder(const QDir& folder) { m_baseFolder = folder; }
    void encodeFolder(const QDir& folder) { avro::encode(*this, m_baseFolder.relativeFilePath(folder.absolutePath())); }

private:
    QDir m_baseFolder;
    std::map<std::pair<std::type_index, const void*>, std::uint64_t> m_indices;
};

class CachingDecoder : public avro::Decoder {
public:
    using Decoder::Decoder;

    /// Throws `std::logic_error` for a plain decoder.
    static CachingDecoder& from(avro::Decoder& decoder) {
        if (auto* caching = dynamic_cast<CachingDecoder*>(&decoder))
            return *caching;
        throw std::logic_error("Decoder is not a CachingDecoder");
    }

    template <class T>
    void registerObject(std::uint64_t index, T* object) {
        m_objects[{typeid(T), index}] = object;
    }

    /// Null for an absent reference, and for an index that is not registered.
    template <class T>
    T* decodeReference() {
        if (!avro::decodePresence(*this))
            return nullptr;
        const auto found = m_objects.find({typeid(T), avro::decoded<std::uint64_t>(*this)});
        return found == m_objects.end() ? nullptr : static_cast<T*>(found->second);
    }

    void setBaseFolder(const QDir& folder) { m_baseFolder = folder; }
    /// Absolute. The file may come from a system that separates with backslashes.
    QDir decodeFolder() {
        return QDir::cleanPath(m_baseFolder.absoluteFilePath(avro::decoded<QString>(*this).replace('\\', '/')));
    }

private:
    QDir m_baseFolder;
    std::map<std::pair<std::type_index, std::uint64_t>, void*> m_objects;
};

} // namespace MorvaneAvro
