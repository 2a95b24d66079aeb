/*
 * Steps through the frames of a picture on a real-time countdown and starts over after the last.
 * LoadGif sets the data, the crop and the aspect ratio; ShowFrame then changes the sprite and
 * restarts the countdown.
 */
#include "core/widgets/GifViewer.h"

#include "engine/scene/Type.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Image.h"

namespace cb {

void GifData::Frame::Describe(Type<Frame>& a_type)
{
    a_type.Required("image", &Frame::image);
    a_type.Field("timing", &Frame::timing);
}

void GifData::Describe(Type<GifData>& a_type)
{
    a_type.Field("frames", &GifData::frames);
    a_type.Field("ratio", &GifData::ratio);
}

void GifViewer::Describe(Type<GifViewer>& a_type)
{
    a_type.Field("rimg", &GifViewer::rimg);
    a_type.Field("aspectRatioFitter", &GifViewer::aspectRatioFitter);
    a_type.Action("Reset", &GifViewer::Reset);
}

void GifViewer::LoadGif(std::shared_ptr<const GifData> a_data)
{
    // A picture without frames is stored as null, so a non-null m_data has a frame 0 for Reset and
    // a non-zero divisor for Update.
    m_data = a_data && !a_data->frames.empty() ? std::move(a_data) : nullptr;
    rimg->SetEnabled(m_data != nullptr);
    if (!m_data)
        return;

    Reset();
    // A ratio of 2 gives a height of 0.5 and a crop from 0.25 to 0.75; a ratio of 1 or less keeps
    // the full height.
    const float height = 1 / std::max(m_data->ratio, 1.0f);
    rimg->crop.min.y = (1 - height) / 2;
    rimg->crop.max.y = (1 + height) / 2;
    aspectRatioFitter->ratio = m_data->ratio;
}

void GifViewer::Reset()
{
    if (m_data)
        ShowFrame(0);
}

void GifViewer::Update()
{
    // Advances by one frame at most per update, and the time overrun is not carried over to the
    // next frame.
    if (m_data && (m_timeleft -= Time::Delta(ETimeBase::Real)) <= 0)
        ShowFrame((m_index + 1) % m_data->frames.size());
}

void GifViewer::ShowFrame(size_t a_index)
{
    m_index = a_index;
    rimg->sprite = m_data->frames[a_index].image;
    m_timeleft = m_data->frames[a_index].timing;
}

} // namespace cb
