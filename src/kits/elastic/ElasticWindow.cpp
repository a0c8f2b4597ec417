/*
 * Keeps a snapshot of the controls' designed geometry and sets every recorded control anew from it
 * whenever the window opens or changes size.
 */
#include "kits/elastic/ElasticWindow.h"

#include "framework/Panels.h"

void ElasticWindow::record()
{
    designedWidth_ = Width();
    designedHeight_ = Height();
    designed_.clear();
    for (Control* c : Controls()) {
        Designed d{c, c->Left(), c->Top(), c->Width(), c->Height(), c->TextSize(), 0, 0, 0, 0};
        if (auto* line = qobject_cast<Line*>(c)) {
            d.x1 = line->X1();
            d.y1 = line->Y1();
            d.x2 = line->X2();
            d.y2 = line->Y2();
        }
        designed_.append(d);
    }
    recorded_ = true;
}

// The snapshot comes before Event_Open, so a handler that resizes the window still scales from the
// designed size; controls it adds are not in the snapshot.
void ElasticWindow::HandleOpen()
{
    record();
    Event_Open();
    Rescale();
}

void ElasticWindow::HandleResized()
{
    Rescale();
    Event_Resized();
}

void ElasticWindow::Rescale()
{
    RescaleTo(Width(), Height());
}

void ElasticWindow::RescaleTo(int width, int height)
{
    // A resize can arrive before the snapshot exists, and a designed size of 0 would divide by
    // zero.
    if (!recorded_ || designedWidth_ <= 0 || designedHeight_ <= 0)
        return;
    const int pw = width * 100 / designedWidth_;
    const int ph = height * 100 / designedHeight_;
    // Designed 400 x 300 and now 600 x 330 gives pw 150, ph 110 and pt 110, so text of 12 becomes
    // 13.
    const int pt = qMin(pw, ph);
    for (const Designed& d : std::as_const(designed_)) {
        if (auto* line = qobject_cast<Line*>(d.control)) {
            line->SetPoints(Scale(d.x1, pw), Scale(d.y1, ph), Scale(d.x2, pw), Scale(d.y2, ph));
        } else {
            d.control->SetGeometry(Scale(d.left, pw), Scale(d.top, ph), Scale(d.width, pw), Scale(d.height, ph));
        }
        if (d.textSize != 0)
            d.control->SetTextSize(Scale(d.textSize, pt));
        else
            d.control->SetTextScale(pt);
    }
}
