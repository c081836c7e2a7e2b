/*
 * Builds the nodes of the inbox and the social network and connects them to the UI components that
 * run them. Each public function makes an overlay panel, fills its body and stores the nodes in
 * the component's fields; texts that depend on the career are left empty. E-mail rows, post cards
 * and comment rows are not created up front: their builder functions are handed over as templates
 * that take the parent of the new entry. Listeners on the buttons pass a press on to the component
 * beside them.
 */
#include "core/audio/ButtonClickBase.h"
#include "core/scenes/GamePanelParts.h"
#include "core/scenes/GamePanels.h"
#include "core/ui/BackKey.h"
#include "core/ui/Palette.h"
#include "core/ui/hub/EmailPreviewObject.h"
#include "core/ui/hub/EmailViewObject.h"
#include "core/ui/hub/EmailsOverlayPanel.h"
#include "core/ui/hub/SocialNetworkComment.h"
#include "core/ui/hub/SocialNetworkPanel.h"
#include "core/ui/hub/SocialNetworkPostDialog.h"
#include "core/ui/hub/SocialNetworkPostPreview.h"

// The panels of the career's life between matches: the inbox and the social network.
namespace Core::HubPanels {

using namespace Parts;
using Engine::TextAlign;

namespace {

// Builds one row of the inbox and serves as the panel's row template. It gives the component
// pointers to parts of its own row, and the listener holds that same component, so all of them
// belong to one node and go together.
UI::EmailPreviewObject* EmailPreview(Node* parent) {
    // Rows sit darker than the panel; an unread one lights up with an orange edge.
    Node* row =
        Style::Card(parent, RowName(parent, "Email"), {0, 0, BodyWidth, 172}, Palette::NavyDark.WithAlpha(0.6f));
    row->AddButton();
    row->AddComponent<Audio::ButtonClick>();
    auto* preview = row->AddComponent<UI::EmailPreviewObject>();
    // The edge is a child of this box, so showing or hiding the one node covers both.
    preview->UnreadBackground = Style::Box(row, "Unread", {0, 0, BodyWidth, 172}, Palette::NavyLighter, 24);
    Style::Box(preview->UnreadBackground, "Edge", {0, 0, 14, 172}, Palette::Orange, 7);
    preview->Sender =
        Plain(Style::Label(row, "Sender", "", {48, 14, 1200, 46}, Style::SmallSize, Palette::OrangeLight));
    preview->Title = Plain(Style::Label(row, "Title", "", {48, 60, 1440, 54}, 38, Palette::White));
    preview->Content = Plain(Style::Label(row, "Content", "", {48, 114, 1440, 46}, 34, Palette::Muted));
    // Placed from the right end of the row: 176 less the badge's width of 140 leaves a margin of
    // 36.
    Node* mark = Style::Box(row, "NewMark", {BodyWidth - 176, 18, 140, 44}, Palette::Orange, 22);
    Style::KeyLabel(mark, "Label", "NEW_LABEL", {0, 0, 140, 44}, 28, Palette::Navy, TextAlign::Center)
        ->GetText()
        ->bold = true;
    // The field holds the badge with the NEW_LABEL caption and not a flag, so what it controls is
    // the mark of a new e-mail.
    preview->IsViewed = mark;
    row->GetButton()->AddListener([preview] { preview->ShowEmail(); });
    return preview;
}

// Builds the view of an opened e-mail over the whole body, the same area as the list, and leaves
// it hidden. There is one such view for the panel, to be filled again for each e-mail, unlike the
// rows, which come from a template.
UI::EmailViewObject* EmailView(Node* body) {
    Node* view = body->AddChild("EmailView");
    view->SetRect(0, 0, BodyWidth, BodyHeight);
    auto* email = view->AddComponent<UI::EmailViewObject>();
    Node* back = Style::IconButton(view, "BackButton", "Sprites/UI/Glyphs/Back", {0, 0, 104, 104}).Root;
    back->GetButton()->AddListener([email] { email->Back(); });
    // An opened e-mail goes back to the list before the panel closes.
    UI::OnBack(back, back);
    email->Sender = Style::Label(view, "Sender", "", {136, 0, 1416, 46}, Style::SmallSize, Palette::OrangeLight);
    email->Title = Plain(Style::Label(view, "Title", "", {136, 44, 1416, 66}, Style::HeadingSize, Palette::White));
    email->Title->GetText()->bold = true;
    // The card ends at 580, which leaves 34 above the answer buttons. Its text keeps 36 free at
    // each side and 24 above and below, as 24 + 402 + 24 = 450; a change to the card's size must
    // be carried over to the text.
    Node* card = Style::Card(view, "ContentCard", {0, 130, BodyWidth, 450}, Palette::NavyDark);
    email->Content = Style::Label(card, "Content", "", {36, 24, BodyWidth - 72, 402});
    email->Content->GetText()->valign = Engine::TextVAlign::Top;
    // The two answers share the last 880 of the width: 420 for reject, a gap of 40, then 420 for
    // accept up to the right end.
    email->RejectButton = Style::TextButton(view, "RejectButton", "REJECT_BUTTON", {BodyWidth - 880, 614, 420, 120},
                                            Style::ButtonKind::Bad)
                              .Root;
    email->AcceptButton = Style::TextButton(view, "AcceptButton", "ACCEPT_BUTTON", {BodyWidth - 420, 614, 420, 120},
                                            Style::ButtonKind::Good)
                              .Root;
    // The outcome covers exactly the strip of the two buttons, so it must not be visible together
    // with them and starts hidden.
    email->Outcome = Style::Label(view, "Outcome", "", {BodyWidth - 880, 614, 880, 120}, Style::HeadingSize,
                                  Palette::OrangeLight, TextAlign::Right);
    email->Outcome->SetActive(false);
    email->RejectButton->GetButton()->AddListener([email] { email->Reject(); });
    email->AcceptButton->GetButton()->AddListener([email] { email->Accept(); });
    view->SetActive(false);
    return email;
}

} // namespace

// AddPanel fills parts, so whatever goes into the header or the body has to come after it. The
// component has all its nodes by the time it is returned.
UI::EmailsOverlayPanel* AddEmails(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::EmailsOverlayPanel>(root, "EmailsPanel", "INBOX_TITLE", parts);
    // The address sits in the header, beside the title, on the list and on an opened e-mail alike.
    panel->MyEmailBoxTitle = Plain(Style::Label(parts.Panel, "MyEmailBoxTitle", "", {640, 50, 840, 72},
                                                Style::SmallSize, Palette::Muted, TextAlign::Right));
    panel->NoEmailsTitle = Style::KeyLabel(parts.Body, "NoEmailsTitle", "NO_EMAILS_TITLE", {0, 260, BodyWidth, 120},
                                           Style::HeadingSize, Palette::Muted, TextAlign::Center);
    Style::ScrollParts list = Style::ScrollList(parts.Body, "EmailsList", {0, 0, BodyWidth, BodyHeight}, 16);
    panel->EmailsList = list.View;
    panel->EmailSpawnTransform = list.Content;
    // The function itself is stored, not a finished row, so no e-mail row exists when this
    // returns.
    panel->EmailPreviewTemplate = EmailPreview;
    panel->EmailView = EmailView(parts.Body);
    panel->CloseButton = parts.Close;
    return panel;
}

namespace {

// The card's 480 by 270 must match the cell size that AddSocialNetwork gives to the posts list.
// The picture keeps 8 free at each edge (480 - 16 = 464, 270 - 16 = 254), so the dark card shows
// as a frame around it.
UI::SocialNetworkPostPreview* PostPreview(Node* parent) {
    Node* card = Style::Card(parent, RowName(parent, "Post"), {0, 0, 480, 270}, Palette::NavyDark);
    card->AddButton();
    card->AddComponent<Audio::ButtonClick>();
    auto* preview = card->AddComponent<UI::SocialNetworkPostPreview>();
    preview->Image = Style::Picture(card, "Image", "", {8, 8, 464, 254}, false);
    preview->Image->GetImage()->color = Palette::White;
    card->GetButton()->AddListener([preview] { preview->ShowPost(); });
    return preview;
}

// Builds one comment of the post dialog. The row is as wide as the comments area, 1600, and its
// text keeps 24 free at both sides.
UI::SocialNetworkComment* CommentRow(Node* parent) {
    Node* row = Style::Box(parent, RowName(parent, "Comment"), {0, 0, 1600, 64}, Palette::NavyLight, 16);
    auto* comment = row->AddComponent<UI::SocialNetworkComment>();
    comment->Comment = Style::Label(row, "Text", "", {24, 0, 1552, 64}, 34);
    return comment;
}

// Builds the full view of a post as a modal layer of its own. Nothing is returned, so the social
// network panel gets no pointer to the dialog from here. The dialog component sits on the layer
// and also holds that layer as its OverlayContent.
void AddPostDialog(Node* root) {
    Node* layer = Style::ModalLayer(root, "PostDialog");
    Node* frame = Style::Picture(layer, "Panel", "Sprites/UI/Panels/Panel", {0, 0, 1680, 940}, false);
    frame->Anchor({0.5f, 0.5f}, {0, 0}, {1680, 940});
    auto* dialog = layer->AddComponent<UI::SocialNetworkPostDialog>();
    dialog->OverlayContent = layer;
    dialog->CancelButton = Style::IconButton(frame, "Close", "Sprites/UI/Glyphs/Close", {1528, 32, 108, 108}).Root;
    // Ties the back key to the close button, so that both ways out go through one control.
    UI::OnBack(layer, dialog->CancelButton);
    Node* picture = Style::Card(frame, "Picture", {40, 48, 944, 532}, Palette::NavyDark);
    dialog->Image = Style::Picture(picture, "Image", "", {8, 8, 928, 516}, false);
    dialog->Image->GetImage()->color = Palette::White;
    dialog->Text = Style::Label(frame, "Text", "", {1024, 160, 600, 220}, Style::BodySize, Palette::White);
    dialog->Text->GetText()->valign = Engine::TextVAlign::Top;
    Style::Picture(frame, "HeartIcon", "Sprites/UI/Glyphs/Heart", {1024, 420, 56, 56});
    dialog->Likes = Style::Label(frame, "Likes", "", {1096, 410, 540, 76}, 40);
    Style::Picture(frame, "CommentIcon", "Sprites/UI/Glyphs/Comment", {1024, 500, 56, 56});
    dialog->TotalComments = Style::Label(frame, "TotalComments", "", {1096, 490, 540, 76}, 40);
    Node* comments = frame->AddChild("Comments");
    comments->SetRect(40, 612, 1600, 236);
    auto& layout = comments->AddLayoutGroup();
    // The layout group stacks the comments. Three rows need 3 * 64 + 2 * 10 = 212 of the area's
    // 236; a fourth would need 286, so a higher row or a wider gap soon costs a comment.
    layout.spacing = 10;
    dialog->CommentsSpawn = comments;
    dialog->CommentTemplate = CommentRow;
}

} // namespace

// Builds a header strip with the avatar, the name and two counters, and the list of posts under
// it. The post dialog is made in the same call, so a panel does not come without one.
UI::SocialNetworkPanel* AddSocialNetwork(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::SocialNetworkPanel>(root, "SocialNetworkPanel", "SOCIAL_TITLE", parts);
    Node* avatar = Style::Box(parts.Body, "Avatar", {0, 0, 140, 140}, Palette::NavyLighter, 70);
    panel->Icon = Style::Picture(avatar, "Icon", "", {6, 6, 128, 128});
    panel->Icon->GetImage()->color = Palette::White;
    panel->PlayerNameLabel =
        Plain(Style::Label(parts.Body, "PlayerName", "", {172, 20, 640, 64}, Style::HeadingSize, Palette::White));
    panel->PlayerNameLabel->GetText()->bold = true;
    Style::KeyLabel(parts.Body, "Handle", "SOCIAL_HANDLE_CAPTION", {172, 84, 640, 44}, Style::SmallSize,
                    Palette::Muted);
    // Each counter is a column 320 wide, in which the value ends at 84, just where its caption
    // starts. The columns begin at 880 and 1232, which leaves 32 between them.
    panel->SubscribersValue = Style::Label(parts.Body, "SubscribersValue", "", {880, 8, 320, 76}, 56,
                                           Palette::OrangeLight, TextAlign::Center);
    panel->SubscribersValue->GetText()->bold = true;
    Style::KeyLabel(parts.Body, "SubscribersCaption", "SUBSCRIBERS_CAPTION", {880, 84, 320, 44}, Style::SmallSize,
                    Palette::Muted, TextAlign::Center);
    panel->PostsValue =
        Style::Label(parts.Body, "PostsValue", "", {1232, 8, 320, 76}, 56, Palette::OrangeLight, TextAlign::Center);
    panel->PostsValue->GetText()->bold = true;
    Style::KeyLabel(parts.Body, "PostsCaption", "POSTS_CAPTION", {1232, 84, 320, 44}, Style::SmallSize, Palette::Muted,
                    TextAlign::Center);
    // The list starts at 170, below the avatar's 140, and its height gives up the same 170 so that
    // it ends with the body. Three cards in a row take 3 * 480 + 2 * 56 = 1552, so the gap and the
    // cell size have to be changed together.
    Style::ScrollParts posts =
        Style::ScrollList(parts.Body, "Posts", {0, 170, BodyWidth, BodyHeight - 170}, 56, {480, 270});
    panel->Posts = posts.View;
    panel->PostsContent = posts.Content;
    panel->PreviewTemplate = PostPreview;
    panel->NoPostsTitle = Style::KeyLabel(parts.Body, "NoPostsTitle", "NO_POSTS_TITLE", {0, 340, BodyWidth, 120},
                                          Style::HeadingSize, Palette::Muted, TextAlign::Center);
    // The dialog goes on the root and not into the panel's body, so its layer is not confined to
    // the body's area.
    AddPostDialog(root);
    return panel;
}

} // namespace Core::HubPanels
