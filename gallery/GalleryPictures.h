// A kept case's picture as a sprite for the screen, read from the store and
// made smaller when it is larger than it will be shown (the grid holds up to
// the store's limit of thumbnails at once).
#pragma once
#include <string>

#include "platform/render/Sprite.h"

class GalleryStore;

// Null, with the reason in `error`, when the picture is missing or damaged.
engine::AssetRef<engine::Sprite> LoadGalleryPicture(const GalleryStore& store, int id, int maxSide, std::string& error);

// An area-averaged copy that fits within maxSide (the texture itself when it does already).
engine::AssetRef<engine::Texture> Shrunk(const engine::AssetRef<engine::Texture>& texture, int maxSide);
