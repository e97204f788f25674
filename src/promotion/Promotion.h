#pragma once
// The promotion feed client: fetches the links and more-apps documents of the
// promotion server, keeps their values in the settings store and downloads
// the pictures they name into the writable directory. Created on first use,
// lives for the process. Every answer arrives on the main thread; nothing
// here ever waits for the network.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Downloader;
struct DownloadTask;
struct HttpResponse;
}  // namespace engine

class Promotion {
public:
    static Promotion* getInstance();

    // Asks for the links (full-screen banner) document, unless "downloadBigBanner" is true.
    void callForLinks();
    // Asks for the more-apps document, unless "downloadmoreapps" is true.
    void callforMoreApps();
    // Values of every `tag` element of `document`, in order (a search for "link" also finds "links").
    static std::vector<std::string> getData(const std::string& document, const std::string& tag);
    // Downloads banner picture i from urls[i] into the writable directory as fileNames[i].
    void downloadImageFromUrlForNewClient(const std::vector<std::string>& urls,
                                          const std::vector<std::string>& fileNames);
    // Downloads more-apps picture i from urls[i] into the writable directory as fileNames[i].
    void downloadImageMoreAppFromUrl(const std::vector<std::string>& urls,
                                     const std::vector<std::string>& fileNames);

    // The lists parsed from the last links document.
    const std::vector<std::string>& portraits() const { return portraits_; }
    const std::vector<std::string>& landscapes() const { return landscapes_; }
    const std::vector<std::string>& links() const { return links_; }

    // More-apps entries the game keeps: picture names stop at index 10.
    static constexpr std::size_t kMaxMoreApps = 11;

private:
    Promotion();
    enum class Feed { Banner, MoreApps };

    void onHttpRequestCompletedBigBanner(const engine::HttpResponse& response, const std::string& documentUrl);
    void onHttpRequestCompletedMoreApps(const engine::HttpResponse& response, const std::string& documentUrl);
    void downloadPictures(Feed feed, const std::vector<std::string>& urls, const std::vector<std::string>& fileNames);
    void onPictureDownloaded(const engine::DownloadTask& task);
    void onPictureFailed(const engine::DownloadTask& task);

    std::shared_ptr<engine::Downloader> downloader_;
    std::vector<std::string> portraits_;
    std::vector<std::string> landscapes_;
    std::vector<std::string> links_;
    // Which feed a picture file belongs to (the file names are fixed and distinct).
    std::unordered_map<std::string, Feed> feedOfPath_;
};
