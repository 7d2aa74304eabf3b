// The pictures of one case at each cleaning step, drawn into a case-sized
// picture (kCaseTextureWidth x kCaseTextureHeight, y down).
#pragma once
#include "content/art/cases/CaseShapes.h"

namespace content::art {

// The clean blank case: tinted plastic with a raised rim, bezels round the
// cut-outs and a soft sheen. The cut-outs stay transparent.
void DrawPlainCase(cairo_t* cr, const CaseShape& shape);
// A finished case for a title or an icon: the camera, the plain case and one
// of the art designs (LayerDesigns) over its body.
void DrawDecoratedCase(cairo_t* cr, const CaseShape& shape, int artDesign);
// The phone's camera as seen through the cut-outs; transparent elsewhere.
// Drawn beneath the case, it shows in the holes.
void DrawCameraModule(cairo_t* cr, const CaseShape& shape);
// The plain case soaked: bluish sheen, streaks and droplets.
void DrawWetCase(cairo_t* cr, const CaseShape& shape);
// The water on its own (the overlay whose opacity shows how wet the case is).
void DrawWaterFilm(cairo_t* cr, const CaseShape& shape);
// A few big drops and bubbles on their own.
void DrawWaterDrops(cairo_t* cr, const CaseShape& shape);
// The plain case under a film of dust, specks, smudges and a fingerprint.
void DrawDustyCase(cairo_t* cr, const CaseShape& shape);
// The glue layer: clear, wet and glossy, a little bubbly.
void DrawGlueLayer(cairo_t* cr, const CaseShape& shape);
// The case once the glue has dried: the plain case under a matte, frosted
// coat, opaque over the body (it covers the glossy glue).
void DrawDriedGlue(cairo_t* cr, const CaseShape& shape);
// A soft shadow of the outline, for a picture kCaseShadowMargin larger on each side.
void DrawCaseShadow(cairo_t* cr, const CaseShape& shape);

}  // namespace content::art
