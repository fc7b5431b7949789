/// What the records of several kinds of object have in common.
#pragma once

#include "container/codec.h"
#include "core/rendered_object.h"

class AbstractImageContainer;

namespace MorvaneAvro {

/// The fields `name` and `rendered`, with which most records begin.
void encodeNameAndRendered(avro::Encoder& encoder, const MorvaneRenderedObject& object);
void decodeNameAndRendered(avro::Decoder& decoder, MorvaneRenderedObject& object);

/// The record "ImageTwoComponent". Compressed planes are copied as they are; a container of another kind is
/// compressed on the way, and null is written as an empty image.
void encodeImage(avro::Encoder& encoder, const AbstractImageContainer* image);
/// Throws the `tr_exception` "data_incompatible_image_formats" for a plane in a foreign format.
std::unique_ptr<AbstractImageContainer> decodeImage(avro::Decoder& decoder);

/// A length that the schema keeps in single precision, as the decimal that the float was made from: a cell of 0.2 m
/// comes back as 0.2, not as 0.200000003.
double lengthOfStoredFloat(float stored);

/// A record that the schema requires although the object may lack it: a default one stands in.
template <class T>
void encodeOrEmpty(avro::Encoder& encoder, const T* object) {
    if (object)
        avro::encode(encoder, *object);
    else
        avro::encode(encoder, T());
}

} // namespace MorvaneAvro
