/*
 * Wraps OpenAL sources and buffers as voices. A `BufferedVoice` plays one shared, fully decoded
 * buffer and starts in its constructor. A `StreamedVoice` starts only at its first `Feed`, which
 * opens the file; later feeds take back played chunks, refill them and queue them again until the
 * file ends.
 */
#include "engine/audio/voice.h"

#include <algorithm>

#include "engine/log.h"

namespace kelvarra {

namespace {

/// Decodes up to `frames` into `buffer`; false when there was nothing left.
bool Fill(ALuint buffer, VorbisReader& reader, std::size_t frames, bool loop) {
    std::vector<std::int16_t> samples(frames * reader.Channels());
    const std::size_t count = reader.Read(samples, loop);
    if (count == 0) return false;
    // `count` is in samples over all channels, not frames, so it gives the size in bytes directly.
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), reader.Rate());
    return true;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &name_);
}

ALuint SoundBuffer::Name() {
    // The decoder and a starting voice may ask at once; one decodes and the other waits. A failure
    // is caught inside, so it counts as done and is logged only once.
    std::call_once(decoded_, [this] {
        try {
            VorbisReader reader(file_.path);
            alGenBuffers(1, &name_);
            Fill(name_, reader, reader.Frames(), false);
        } catch (const std::runtime_error& error) {
            Log::Warning("{}", error.what());
        }
    });
    return name_;
}

Voice::Voice(const SoundFile& file) : file_(file) {
    alGenSources(1, &source_);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::SetTone(const Tone& tone) {
    tone_ = tone;
    alSourcef(source_, AL_GAIN, std::clamp(tone.gain, 0.f, 1.f));
    alSourcef(source_, AL_PITCH, std::max(tone.pitch, 0.f));
}

bool Voice::HasEnded() const {
    // A source that has not been started yet counts as ended too.
    return Query(source_, AL_SOURCE_STATE) != AL_PLAYING;
}

BufferedVoice::BufferedVoice(const SoundFile& file, SoundBuffer& buffer, const Tone& tone, float from) : Voice(file) {
    // Set before playing, so that the sound does not begin at the wrong gain or pitch.
    SetTone(tone);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.Name()));
    alSourcef(source_, AL_SEC_OFFSET, from);
    alSourcePlay(source_);
}

void BufferedVoice::SetTone(const Tone& tone) {
    Voice::SetTone(tone);
    // OpenAL repeats the whole buffer by itself here.
    alSourcei(source_, AL_LOOPING, tone.loop);
}

StreamedVoice::StreamedVoice(const SoundFile& file, const Tone& tone, float from) : Voice(file), from_(from) {
    SetTone(tone);
    alGenBuffers(kChunks, chunks_.data());
    // All chunks begin free; the file is left unopened, so that cost falls on whoever calls
    // `Feed`.
    freeChunks_.assign(chunks_.begin(), chunks_.end());
}

StreamedVoice::~StreamedVoice() {
    alSourceStop(source_);
    // OpenAL refuses to delete buffers that are still attached to a source, so the queue is
    // detached first.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(kChunks, chunks_.data());
}

void StreamedVoice::SetTone(const Tone& tone) {
    Voice::SetTone(tone);
    // A stream loops by reading on from the start of the file; looping the source would repeat
    // only the queued chunks.
    loop_ = tone.loop;
}

void StreamedVoice::Feed() {
    if (isRead_) return;
    // Asked first: a source that runs dry during the decoding below is restarted next time, without its old chunks.
    const bool isSilent = Voice::HasEnded();
    for (ALint played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        // The new slot receives the name of the chunk that OpenAL hands back.
        alSourceUnqueueBuffers(source_, 1, &freeChunks_.emplace_back());
    }
    // If the file cannot be opened, `hasMore` is false and the stream counts as read, so it is not
    // tried again.
    bool hasMore = reader_ || Open();
    while (hasMore && !freeChunks_.empty()) hasMore = QueueChunk();
    // Covers both the first start and a restart after running dry, once fresh chunks are queued.
    if (isSilent) alSourcePlay(source_);
    isRead_ = !hasMore;
}

bool StreamedVoice::Open() {
    try {
        reader_.emplace(File().path);
        // If only the seek fails, the reader stays and the stream still plays.
        if (from_ > 0) reader_->Seek(from_);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
    }
    return reader_.has_value();
}

bool StreamedVoice::QueueChunk() {
    // The chunk stays in the free list until it has been filled and queued, so the end of the file
    // loses none.
    if (!Fill(freeChunks_.back(), *reader_, kChunkFrames, loop_)) return false;
    alSourceQueueBuffers(source_, 1, &freeChunks_.back());
    freeChunks_.pop_back();
    return true;
}

}  // namespace kelvarra
