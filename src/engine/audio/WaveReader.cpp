/*
 * Lets libsndfile decode a sound straight from a byte range through callbacks, and hands it on as
 * stereo floats. Open gives the decoder the reader itself as the callbacks' user data, so the
 * reader must stay at one address while the decoder lives. Read and Rewind then drive the decoder,
 * which calls back for the bytes it needs.
 */
#include "engine/audio/WaveReader.h"

#include <algorithm>
#include <cmath>

#include <sndfile.h>

namespace gamehost {

Result<std::unique_ptr<WaveReader>> WaveReader::Open(FileRange file) {
    static constexpr auto self = [](void* reader) -> WaveReader& { return *static_cast<WaveReader*>(reader); };
    static SF_VIRTUAL_IO access{
        .get_filelen = [](void* reader) { return static_cast<sf_count_t>(self(reader).m_file.size); },
        .seek =
            [](sf_count_t offset, int whence, void* reader) {
                const auto size = static_cast<sf_count_t>(self(reader).m_file.size);
                const sf_count_t from = whence == SEEK_SET   ? 0
                                        : whence == SEEK_CUR ? self(reader).m_position
                                                             : size;
                // Keeps the position between 0 and the size: in a file of 100 bytes, a seek of 20
                // from position 90 is cut to 10 and ends at 100.
                return self(reader).m_position = from + std::clamp(offset, -from, size - from);
            },
        .read = [](void* buffer, sf_count_t count, void* reader) -> sf_count_t {
            const FileRange rest = self(reader).m_file.Skip(self(reader).m_position);
            // Near the end the request shrinks to what is left, down to 0 bytes at the end itself.
            const std::span bytes(static_cast<std::uint8_t*>(buffer), std::min<std::uint64_t>(count, rest.size));
            if (!rest.file->ReadAt(rest.offset, bytes)) return 0;
            self(reader).m_position += std::ssize(bytes);
            return std::ssize(bytes);
        },
        .tell = [](void* reader) { return self(reader).m_position; }};

    // Created before the decoder is opened, since opening already calls back to read the header.
    std::unique_ptr<WaveReader> reader(new WaveReader(std::move(file)));
    SF_INFO format{};
    reader->m_decoder = sf_open_virtual(&access, SFM_READ, &format, reader.get());
    if (!reader->m_decoder) return Fail("not a sound: {0}", sf_strerror(nullptr));
    // A failure from here on also closes the decoder, through the reader's destructor.
    if (format.channels > kChannels || format.samplerate < 4000 || format.samplerate > 192000)
        return Fail("a sound cannot have {0} channels at {1} Hz", format.channels, format.samplerate);
    reader->m_channels = format.channels;
    reader->m_sampleRate = format.samplerate;
    return reader;
}

WaveReader::~WaveReader() {
    if (m_decoder) sf_close(m_decoder);
}

Result<int> WaveReader::Read(std::vector<float>& samples, int frames) {
    std::vector<float> decoded(static_cast<std::size_t>(frames) * m_channels);
    const auto count = static_cast<int>(sf_readf_float(m_decoder, decoded.data(), frames));
    if (sf_error(m_decoder) != SF_ERR_NO_ERROR) return Fail("the sound is damaged: {0}", sf_strerror(m_decoder));

    // One sample that is no number would silence the whole mix.
    const auto append = [&](float sample) { samples.push_back(std::isfinite(sample) ? sample : 0); };
    for (int frame = 0; frame < count; ++frame) {
        append(decoded[frame * m_channels]);
        // The last channel of the frame: frame 3 of a stereo sound gives samples 6 and 7, while in
        // mono both are sample 3, so that it is heard on both sides.
        append(decoded[(frame + 1) * m_channels - 1]);
    }
    return count;
}

void WaveReader::Rewind() {
    sf_seek(m_decoder, 0, SEEK_SET);
}

}  // namespace gamehost
