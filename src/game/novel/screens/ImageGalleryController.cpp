/*
 * Shows either a paged grid of pictures and videos or one node graph at a time as a readable
 * script. Opening the gallery rebuilds the media list, and each change of mode or page goes
 * through RefreshContent, which redraws the current mode. The two modes keep separate positions,
 * which the drawing methods clamp and closing leaves alone. Grid items live only until the next
 * media page is drawn or the gallery closes.
 */
#include "game/novel/screens/ImageGalleryController.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/novel/graph/NodeGraph.h"
#include "game/novel/nodes/DialogueNode.h"
#include "game/novel/screens/NovelButtonSounds.h"
#include "game/story/CharacterImageData.h"
#include "game/story/effects/VideoAnimationData.h"

namespace afterhours {
namespace {

// Joins the graph's dialogue nodes into one rich-text string, each as a bold speaker line followed
// by its text. A line without a speaker is headed \"旁白\".
std::string ScriptOf(NodeGraph& graph) {
    // Runs before the nodes are read, on each call, since the gallery may show a graph that the
    // story has not entered.
    graph.Prepare();
    std::string script;
    for (const DialogueNode* line : graph.NodesOf<DialogueNode>()) {
        script += Format("<color=#FFCC00><b>  {0}</b></color>\n{1}\n\n",
                         line->speakerName.empty() ? "旁白" : line->speakerName, line->dialogueText);
    }
    return script;
}

}  // namespace

void ImageGalleryController::Describe(Fields& fields) {
    fields("currentMode", currentMode)("toggleModeButton", toggleModeButton)("modeButtonText", modeButtonText);
    fields("galleryCanvas", galleryCanvas)("mediaPanel", mediaPanel)("textPanel", textPanel);
    fields("imageGridContainer", imageGridContainer)("imageItemPrefab", imageItemPrefab)("itemsPerPage", itemsPerPage);
    fields("dialogueContentText", dialogueContentText)("graphTitleText", graphTitleText);
    fields("textScrollRect", textScrollRect)("nextPageButton", nextPageButton)("prevPageButton", prevPageButton);
    fields("pageInfoText", pageInfoText)("imageDetailPanel", imageDetailPanel)("detailImage", detailImage);
    fields("detailNameText", detailNameText)("closeDetailButton", closeDetailButton);
    fields("managedImageDataList", managedImageDataList)("managedVideoList", managedVideoList);
    fields("managedGraphList", managedGraphList)("defaultVideoThumbnail", defaultVideoThumbnail);
}

void ImageGalleryController::OnCreated() {
    WhenClicked(nextPageButton, this, &ImageGalleryController::NextPage);
    WhenClicked(prevPageButton, this, &ImageGalleryController::PreviousPage);
    WhenClicked(closeDetailButton, this, &ImageGalleryController::CloseGalleryDetail);
    WhenClicked(toggleModeButton, this, &ImageGalleryController::ToggleGalleryMode);
    // Starts hidden, whatever state the scene left the canvas and detail panel in.
    CloseGallery();
}

void ImageGalleryController::OpenGallery() {
    const auto isSet = [](const auto& asset) { return asset != nullptr; };
    // Rebuilt on each opening, so entries don't double. Empty slots are dropped, which lets
    // CreateItem dereference its asset, and pictures come before videos.
    mediaEntries.clear();
    std::ranges::copy_if(managedImageDataList, std::back_inserter(mediaEntries), isSet);
    std::ranges::copy_if(managedVideoList, std::back_inserter(mediaEntries), isSet);
    SetActive(galleryCanvas, true);
    RefreshUI();
}

void ImageGalleryController::CloseGallery() {
    SetActive(galleryCanvas, false);
    CloseGalleryDetail();
    ClearItems();
}

void ImageGalleryController::ToggleGalleryMode() {
    currentMode = currentMode == GalleryMode::Media ? GalleryMode::Text : GalleryMode::Media;
    RefreshUI();
}

// The position may step outside the range here; ShowMediaPage or ShowTextPage clamps it before
// using it.
void ImageGalleryController::TurnPage(int step) {
    (currentMode == GalleryMode::Media ? currentMediaPage : currentTextGraphIndex) += step;
    RefreshContent();
}

void ImageGalleryController::RefreshUI() {
    const bool showsMedia = currentMode == GalleryMode::Media;
    SetActive(mediaPanel, showsMedia);
    SetActive(textPanel, !showsMedia);
    SetText(modeButtonText, showsMedia ? "切换到文本模式" : "切换到媒体模式");
    RefreshContent();
}

void ImageGalleryController::RefreshContent() {
    if (currentMode == GalleryMode::Media) return ShowMediaPage();
    ShowTextPage();
}

void ImageGalleryController::ShowMediaPage() {
    ClearItems();
    const int count = static_cast<int>(mediaEntries.size());
    // Guards the division below against a page size of zero or less.
    const int perPage = std::max(itemsPerPage, 1);
    // Rounds up, with at least one page. For 20 entries at 9 a page, (20 + 8) / 9 gives 3; for
    // none, 8 / 9 gives 0, which becomes 1.
    const int pages = std::max((count + perPage - 1) / perPage, 1);
    currentMediaPage = Clamp(currentMediaPage, 0, pages - 1);
    UpdateNavigation(currentMediaPage + 1, pages);
    const int first = currentMediaPage * perPage;
    // The last page may be short: with those 20 entries, the third starts at 18 and stops after
    // 19.
    for (int index = first; index < std::min(first + perPage, count); ++index)
        std::visit([this](const auto& asset) { CreateItem(asset.Get()); }, mediaEntries[index]);
}

void ImageGalleryController::CreateItem(CharacterImageData* picture) {
    // The handler keeps a Ref of its own, because it runs long after this call has returned.
    CreateItem(picture->characterSprite, [this, picture = Ref(picture)] { ShowImageDetail(*picture); });
}

void ImageGalleryController::CreateItem(VideoAnimationData* video) {
    CreateItem(video->videoThumbnail ? video->videoThumbnail : defaultVideoThumbnail,
               [video = Ref(video)] { video->ExecuteAnimation({}); });
}

void ImageGalleryController::CreateItem(Picture* thumbnail, Callback onClick) {
    // Recorded in the list at once, so that ClearItems can destroy it later.
    SceneObject* item = instantiatedItems.emplace_back(Instantiate(imageItemPrefab, imageGridContainer));
    if (!item) return;
    if (auto* image = item->Get<Image>()) {
        image->picture = thumbnail;
        image->keepAspect = true;
    }
    WhenClicked(item->Get<Button>(), this, std::move(onClick));
    NovelButtonSounds::AddSoundToButton(item->Get<Button>());
}

void ImageGalleryController::ClearItems() {
    // The exchange empties the member before the first Destroy, so the list never holds items that
    // are already being destroyed.
    for (SceneObject* item : std::exchange(instantiatedItems, {})) Destroy(item);
}

void ImageGalleryController::ShowImageDetail(const CharacterImageData& picture) {
    SetActive(imageDetailPanel, true);
    if (detailImage) detailImage->picture = picture.characterSprite;
    SetText(detailNameText, picture.Name());
}

void ImageGalleryController::ShowTextPage() {
    const int count = static_cast<int>(managedGraphList.size());
    if (count == 0) {
        SetText(dialogueContentText, "暂无对话内容可显示");
        // Zero of zero turns both page buttons off.
        return UpdateNavigation(0, 0);
    }
    currentTextGraphIndex = Clamp(currentTextGraphIndex, 0, count - 1);
    NodeGraph& graph = *managedGraphList[currentTextGraphIndex];
    SetText(graphTitleText, graph.description);
    SetText(dialogueContentText, ScriptOf(graph));
    // Otherwise a new script would open at the scroll position of the one before.
    if (textScrollRect) textScrollRect->ScrollToTop();
    UpdateNavigation(currentTextGraphIndex + 1, count);
}

// Takes a position counted from 1. On 1 of 3 only the next button works, on 3 of 3 only the
// previous one.
void ImageGalleryController::UpdateNavigation(int current, int total) {
    SetText(pageInfoText, Format("{0} / {1}", current, total));
    SetInteractable(prevPageButton, current > 1);
    SetInteractable(nextPageButton, current < total);
}

}  // namespace afterhours
