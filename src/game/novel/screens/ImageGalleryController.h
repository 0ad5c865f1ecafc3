/*
 * Declares the gallery component with its scene references, its asset lists and the state it
 * builds while running. The public methods serve the buttons and outside callers, and the private
 * ones redraw the panels from that state.
 */
#pragma once

#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class Canvas;
class CharacterImageData;
class Image;
class Label;
class NodeGraph;
class Picture;
class ScrollView;
class VideoAnimationData;

// The reward for every achievement: pages of the story's pictures and videos, or its chapters as scripts. It reopens
// where it was closed.
class ImageGalleryController final : public Component {
public:
    // Media is the picture and video grid, Text the dialogue script.
    enum class GalleryMode { Media, Text };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void OpenGallery();
    void CloseGallery();
    void ToggleGalleryMode();
    void NextPage() { TurnPage(1); }
    void PreviousPage() { TurnPage(-1); }
    void ShowImageDetail(const CharacterImageData& picture);
    void CloseGalleryDetail() { SetActive(imageDetailPanel, false); }

private:
    using MediaEntry = std::variant<Ref<CharacterImageData>, Ref<VideoAnimationData>>;

    void TurnPage(int step);
    void RefreshUI();
    void RefreshContent();
    void ShowMediaPage();
    void CreateItem(CharacterImageData* picture);
    void CreateItem(VideoAnimationData* video);
    // The shared last step of the two overloads above, which only choose the thumbnail and the
    // click action.
    void CreateItem(Picture* thumbnail, Callback onClick);
    void ClearItems();
    void ShowTextPage();
    void UpdateNavigation(int current, int total);

    GalleryMode currentMode = GalleryMode::Media;
    Ref<Button> toggleModeButton;
    Ref<Label> modeButtonText;
    Ref<Canvas> galleryCanvas;
    Ref<SceneObject> mediaPanel;
    Ref<SceneObject> textPanel;
    Ref<SceneObject> imageGridContainer;
    Template imageItemPrefab;
    // Values below 1 are treated as 1 when a page is drawn.
    int itemsPerPage = 9;
    Ref<Label> dialogueContentText;
    Ref<Label> graphTitleText;
    Ref<ScrollView> textScrollRect;
    Ref<Button> nextPageButton;
    Ref<Button> prevPageButton;
    Ref<Label> pageInfoText;
    Ref<SceneObject> imageDetailPanel;
    Ref<Image> detailImage;
    Ref<Label> detailNameText;
    Ref<Button> closeDetailButton;
    // These lists may hold empty slots; OpenGallery skips them when it fills mediaEntries.
    std::vector<Ref<CharacterImageData>> managedImageDataList;
    std::vector<Ref<VideoAnimationData>> managedVideoList;
    std::vector<Ref<NodeGraph>> managedGraphList;
    Ref<Picture> defaultVideoThumbnail;

    std::vector<MediaEntry> mediaEntries;
    std::vector<Ref<SceneObject>> instantiatedItems;
    // Both positions count from 0, while the page label counts from 1. Neither is reset on
    // closing.
    int currentMediaPage = 0;
    int currentTextGraphIndex = 0;
};

}  // namespace afterhours
