/// What the extraction of features does unless told otherwise, and how its levels are numbered. The application
/// settings, the orientation's options, the extraction engine and the scripts all start from these.
#pragma once

/// Features kept for each photograph.
constexpr int kDefaultMaxFeatures = 20'000;

/// The effort of the extraction. Settings, options and scripts hold the numbers; any other number acts as `Normal`.
enum class FeaturesLevel {
    Normal = 1,
    High = 2,    ///< Also features of a quarter of the contrast.
    Extreme = 3, ///< As `High`, on the image at twice its size. The settings dialog shows it as "Ultra".
};
