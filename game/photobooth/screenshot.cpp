#include "game/photobooth/screenshot.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/platform_photo_picker.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/resources/picture_writer.h"
#include "engine/scene/world.h"
#include "game/photobooth/photo_picker.h"

namespace game {

namespace {

// Owns copies of all it needs, so the worker never touches the texture.
struct Job {
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
    std::string folder, baseName;
};

// One worker for every photo of the run; it finishes its queue before the program ends.
class Saver {
public:
    ~Saver() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }
    void Add(Job job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // The browser build has no threads: the photo is encoded and handed over at once.
        results_.push_back(Write(job));
#else
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
            ++pending_;
            if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
#endif
    }
    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }
    std::vector<engine::PictureWriteResult> TakeResults() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<engine::PictureWriteResult> out;
        out.swap(results_);
        return out;
    }
    int pending() {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_;
    }

private:
    static engine::PictureWriteResult Write(const Job& job) {
        const auto png = engine::PictureWriter::EncodePng(job.width, job.height, job.pixels);
        if (png.empty()) return {{}, "could not encode the photo"};
        return engine::PictureWriter::WriteNewFile(job.folder, job.baseName, png);
    }
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to write
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            engine::PictureWriteResult result = Write(job);
            lock.lock();
            results_.push_back(std::move(result));
            --pending_;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<engine::PictureWriteResult> results_;
    // Counts queued jobs and the one being written; jobs_ alone is already empty while the last
    // photo is still in work.
    int pending_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

// Created at first use and destroyed at program exit, where the destructor waits for the worker.
Saver& TheSaver() {
    static Saver saver;
    return saver;
}

// Changes when a result is collected, not when the file is written, and a failed save leaves the
// earlier path.
std::string gLastSavedPath;

// The results are logged by the frame itself, once a frame, on the main thread.
void EnsureCollectorInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::World::Get().AddSystem(engine::FramePhase::Present, "photo saves",
                                   [] { Screenshot::CollectFinished(); });
}

}  // namespace

void Screenshot::SaveScreenshot(const std::shared_ptr<engine::RenderTexture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        engine::Log::Warning("[photobooth] no photo texture to keep");
        return;
    }
    const std::string pictures = engine::PicturesFolder::Path();
    if (pictures.empty()) {
        engine::Log::Warning("[photobooth] no pictures folder: photo not kept");
        return;
    }
    Job job;
    job.width = texture->width();
    job.height = texture->height();
    // Width and height are widened before multiplying so the product cannot overflow int; a 1024
    // by 768 photo must give 786432 pixels.
    if (!engine::Graphics::ReadPixels(*texture, job.pixels) ||
        job.pixels.size() != std::size_t(job.width) * std::size_t(job.height)) {
        engine::Log::Warning("[photobooth] could not read the photo back: photo not kept");
        return;
    }
    job.folder = pictures + "/" + kFolderName;
    // The name carries the time of this call, however long the job then waits in the queue.
    job.baseName = FileBaseName(engine::LocalTime::Now());
    EnsureCollectorInstalled();
    TheSaver().Add(std::move(job));
}

void Screenshot::RemoveUnfinishedSaves() {
    const std::string pictures = engine::PicturesFolder::Path();
    if (!pictures.empty())
        engine::DurableFile::RemoveStaleTemporaries(pictures + "/" + kFolderName, "[photobooth]");
}

void Screenshot::LoadImageFromPhotoRoll(const std::string& objectName) {
    // The browser's own chooser where there is one; its answer reaches the manager by polling.
    if (engine::PlatformPhotoPicker::available()) {
        engine::PlatformPhotoPicker::Open();
        return;
    }
    const std::string pictures = engine::PicturesFolder::Path();
    PhotoPicker::Open(objectName, pictures.empty() ? "" : pictures + "/" + kFolderName, pictures);
}

std::string Screenshot::FileBaseName(const engine::LocalTime& t) {
    // Zero-padded fields, largest first, make the names sort by time. Two photos within one second
    // get the same base name.
    char name[64];
    std::snprintf(name, sizeof name, "Tress %04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return name;
}

void Screenshot::WaitForPendingSaves() {
    TheSaver().WaitIdle();
    // Collects here as well, so lastSavedPath() is current on return without waiting for the next
    // frame.
    CollectFinished();
}

void Screenshot::CollectFinished() {
    for (const engine::PictureWriteResult& r : TheSaver().TakeResults()) {
        if (r.ok()) {
            gLastSavedPath = r.path;
            engine::Log::Info("[photobooth] photo kept as " + r.path);
        } else {
            engine::Log::Warning("[photobooth] photo not kept: " + r.error);
        }
    }
}

int Screenshot::pendingCount() {
    return TheSaver().pending();
}

const std::string& Screenshot::lastSavedPath() {
    return gLastSavedPath;
}

}  // namespace game
