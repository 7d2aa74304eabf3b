// The case catalogue's shapes: outline, corner radius and camera cut-out of
// each case, in pixels of the case texture (kCaseTextureWidth x
// kCaseTextureHeight, y down). Every case picture and every layer image is
// clipped by the same path functions, so they line up exactly.
#pragma once
#include <string>
#include <vector>

#include "content/art/ArtCounts.h"
#include "platform/core/Math.h"

typedef struct _cairo cairo_t;

namespace content::art {

struct CaseHole {
    engine::Rect rect;
    float radius;  // corner radius; half the width makes a circle or a pill
};

struct CaseLens {
    engine::Vector2 centre;
    float radius;
    bool flash = false;  // a flash or sensor instead of a lens
};

// How the blank case's plastic looks: glossy, soft-touch matte, clear over
// the phone's back, brushed metal, or a pearly shimmer.
enum class CaseFinish { Gloss, Matte, Clear, Metallic, Pearl };

struct CaseShape {
    std::string name;
    engine::Rect body;             // bounds of the outline
    float radius;                  // corner radius
    float kappa;                   // corner curve: 0.5523 circular, larger softer
    std::vector<CaseHole> holes;   // cut-outs, transparent in every case picture
    std::vector<CaseLens> lenses;  // the phone's camera seen through the holes
    engine::Color tint;            // colour of the blank case
    CaseFinish finish = CaseFinish::Gloss;
    // Where a charm's ring hooks onto the camera's bezel: under the lowest
    // cut-out, on the body (pixels, y down).
    engine::Vector2 cameraRing{};
};

// A case's shape; an index outside the catalogue is logged and gives case 0.
const CaseShape& CaseShapeAt(int index);

// The camera ring in world units from the case picture's centre, y up.
engine::Vector2 CameraRingOffset(const CaseShape& shape);

// Path of the outer outline only.
void CaseOutlinePath(cairo_t* cr, const CaseShape& shape);
// Paths of the camera cut-outs, grown by grow pixels.
void CaseHolesPath(cairo_t* cr, const CaseShape& shape, float grow = 0);
// Limits later drawing to the case body: inside the outline, outside the holes.
void ClipToCaseBody(cairo_t* cr, const CaseShape& shape);
// Fills the case body (outline minus holes) with the current source.
void FillCaseBody(cairo_t* cr, const CaseShape& shape);
// Strokes the outline, or the cut-outs grown by grow, in colour.
void StrokeCaseOutline(cairo_t* cr, const CaseShape& shape, engine::Color colour, float width);
void StrokeCaseHoles(cairo_t* cr, const CaseShape& shape, float grow, engine::Color colour, float width);
// The radius of the ring drawn round `cameraRing` on the camera module.
inline constexpr float kCameraRingRadius = 9;

// Whether a texture pixel centre (y down) lies on the case body, by the same path.
bool OnCaseBody(const CaseShape& shape, engine::Vector2 pixel);

}  // namespace content::art
