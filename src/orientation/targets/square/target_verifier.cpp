#include "orientation/targets/square/target_verifier.h"

#include "orientation/targets/square/center_refinement.h"

#include <opencv2/imgproc.hpp>

namespace square_target {
namespace {

constexpr double kMaxTemplateDistance = 35;
/// Mottled ground can pass by its gradients alone. Its tones correlate up to about 0.75, those of a target about 0.9.
constexpr double kMinToneCorrelation = 0.8;
constexpr int kTemplateSide = 16;
const cv::Size kTemplateSize(kTemplateSide, kTemplateSide);

cv::HOGDescriptor makeHog() {
    const cv::Size block(8, 8), cell(4, 4);
    constexpr int kBins = 9;
    return {kTemplateSize, block, cell, cell, kBins};
}

/// White, with black triangles to the left and right. Gradients are unsigned, so it also stands for its negative.
cv::Mat1b buildTemplate() {
    cv::Mat1b picture(kTemplateSize, 255);
    for (int column = 0; column < kTemplateSide; ++column) {
        const int inset = std::min(column, kTemplateSide - 1 - column);
        for (int row = inset + 1; row < kTemplateSide - 1 - inset; ++row)
            picture(row, column) = 0;
    }
    return picture;
}

/// A turn of the patch, and the size of the image that then holds all of it.
std::pair<cv::Matx33d, cv::Size> turnUpright(cv::Size patch, double degrees) {
    const cv::Point2f centre(float(patch.width - 1) / 2, float(patch.height - 1) / 2);
    const cv::Size2f turned = cv::RotatedRect({}, patch, float(-degrees)).boundingRect2f().size();
    const cv::Matx23d turn = cv::getRotationMatrix2D_(centre, -degrees, 1);
    return {{turn(0, 0), turn(0, 1), turn(0, 2) + (double(turned.width) - patch.width) / 2, //
             turn(1, 0), turn(1, 1), turn(1, 2) + (double(turned.height) - patch.height) / 2, 0, 0, 1},
            cv::Size(turned)};
}

/// The box, widened where it is no wider than the template's square: a target that stands on a corner fills its box.
cv::Rect withRoomFor(cv::Rect box, double side) {
    constexpr int kRoom = 4;
    const auto marginOf = [&](int length) { return std::max(0, (int(std::ceil(side)) + kRoom - length + 1) / 2); };
    const cv::Point margin(marginOf(box.width), marginOf(box.height));
    return {box.tl() - margin, box.br() + margin};
}

/// From 0 to 1, whichever of the tones is the dark one.
double toneCorrelation(const cv::Mat3b& patch) {
    cv::Mat1b grey;
    cv::cvtColor(patch, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, grey, kTemplateSize);
    cv::Mat1f correlation;
    cv::matchTemplate(grey, buildTemplate(), correlation, cv::TM_CCOEFF_NORMED);
    return std::abs(correlation(0, 0));
}

/// Takes the corners to an upright square that begins at the first. Singular when they are no quadrilateral.
cv::Matx33d rectification(const std::array<cv::Point, 4>& corners, float side) {
    const std::vector<cv::Point2f> from(corners.begin(), corners.end());
    const cv::Point2f right(side, 0), down(0, side);
    return cv::getPerspectiveTransform(from,
                                       std::vector{from[0], from[0] + right, from[0] + right + down, from[0] + down});
}

} // namespace

TargetVerifier::TargetVerifier(cv::Mat3b image) : m_image(std::move(image)), m_hog(makeHog()) {
    m_hog.compute(buildTemplate(), m_templateDescriptor);
}

std::optional<VerifiedTarget> TargetVerifier::verifyFullTarget(const TargetOutline& outline) {
    std::vector<double> key{outline.degrees};
    const auto& corners = outline.sideCorners;
    for (const cv::Point2d point : {outline.box.tl(), outline.box.br(), corners[0], corners[1], corners[2], corners[3]})
        key.insert(key.end(), {point.x, point.y});
    const auto [answer, isNew] = m_answers.try_emplace(std::move(key));
    if (isNew)
        answer->second = verify(outline);
    return answer->second;
}

std::optional<VerifiedTarget> TargetVerifier::verify(const TargetOutline& outline) const {
    const auto& corners = outline.sideCorners;
    const double side = std::max(cv::norm(corners[1] - corners[0]), cv::norm(corners[1] - corners[2]));
    const cv::Rect box = withRoomFor(outline.box, side) & cv::Rect({}, m_image.size());
    const auto [turn, size] = turnUpright(box.size(), outline.degrees);
    const cv::Size positions(int(size.width - (side + 1)), int(size.height - (side + 1)));
    const cv::Matx33d homography = rectification(corners, float(side));
    if (side < 1 || positions.empty() || !std::isnormal(cv::determinant(homography)))
        return std::nullopt;

    cv::Mat3b stretched, upright, rectified;
    cv::normalize(m_image(box), stretched, 0, 255, cv::NORM_MINMAX);
    cv::warpAffine(stretched, upright, turn.get_minor<2, 3>(0, 0), size);
    cv::warpPerspective(upright, rectified, homography, size);
    const Match match = bestMatch(rectified, positions, int(side));
    if (match.distance >= kMaxTemplateDistance || toneCorrelation(rectified(match.place)) < kMinToneCorrelation)
        return std::nullopt;

    const int half = match.place.width / 2;
    const std::optional<cv::Point2f> refined = refineCenter(rectified(match.place), {half, half}, half);
    if (!refined)
        return std::nullopt;
    const cv::Point3d back = (homography * turn).inv() * (cv::Point2d(*refined) + cv::Point2d(match.place.tl()));
    const cv::Point2d center = cv::Point2d(back.x, back.y) / back.z + cv::Point2d(box.tl());
    if (!std::isfinite(center.x + center.y))
        return std::nullopt;
    return VerifiedTarget{center, match.distance};
}

TargetVerifier::Match TargetVerifier::bestMatch(const cv::Mat3b& rectified, cv::Size positions, int side) const {
    // Setting up the descriptor costs more than a square does, so all squares go on one sheet. Each has the mirrored
    // rim that its gradients would see if it stood alone.
    constexpr int kTileSide = kTemplateSide + 2;
    cv::Mat1b grey, square, sheet(positions * kTileSide);
    cv::cvtColor(rectified, grey, cv::COLOR_RGB2GRAY);
    std::vector<cv::Rect> places;
    std::vector<cv::Point> locations;
    for (int x = 0; x < positions.width; ++x)
        for (int y = 0; y < positions.height; ++y) {
            const cv::Rect tile(x * kTileSide, y * kTileSide, kTileSide, kTileSide);
            cv::resize(grey(places.emplace_back(x, y, side, side)), square, kTemplateSize);
            cv::copyMakeBorder(square, sheet(tile), 1, 1, 1, 1, cv::BORDER_REFLECT_101);
            locations.emplace_back(tile.x + 1, tile.y + 1);
        }
    std::vector<float> descriptors;
    m_hog.compute(sheet, descriptors, {}, {}, locations);

    const int length = int(m_templateDescriptor.size());
    Match best{{}, std::numeric_limits<double>::infinity()};
    for (std::size_t i = 0; i < places.size(); ++i)
        if (const double distance = cv::normL1(m_templateDescriptor.data(), &descriptors[i * length], length);
            distance < best.distance)
            best = {places[i], distance};
    return best;
}

} // namespace square_target
