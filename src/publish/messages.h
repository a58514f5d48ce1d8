// What a publish run and the completeness check say to the user, in one
// place. "%1" and "%2" stand for the names and numbers WithValue puts in;
// where a text holds both, "%2" is filled first, so that a name holding
// "%1" is never filled again.
#pragma once

namespace PublishMessages {

// --- the completeness check ---
inline constexpr const char* NamesWithSpaces =
    "Including space-characters in your file names may\n"
    "inhibit the function of your web site in some browsers.\n"
    "Please consider changing the names of these files:\n\n%1";
inline constexpr const char* AllFolderPagesPresent =
    "Congratulations!\nAll folders have an associated display page. (-:";
inline constexpr const char* OfferFolderPages =
    "Generate default folder pages?\n\n"
    "Some folders have no associated display page.\n"
    "Click 'yes' to generate default display pages\n"
    "for these folders, which you can later edit.\n"
    "Click 'no' if you plan to to change the status\n"
    "of these folders from 'recognized' to 'ignored'.\n"
    "\nHere is a list of files that will be generated:\n%1";
inline constexpr const char* AllBannersPresent =
    "Hurray!\nAll folders have an associated banner. (-:";
inline constexpr const char* OfferBanners =
    "Generate default banners?\n\n"
    "Some folders have no associated banner.\n"
    "Click 'yes' to generate default banners\n"
    "for these folders, which you can later edit.\n"
    "Click 'no' if you want these folders to appear without\n"
    "banners or if you plan to to change the status\n"
    "of these folders from 'recognized' to 'ignored'.\n"
    "\nHere is a list files that will be generated:\n%1";
// The question before a publish: display pages are not optional there.
inline constexpr const char* RequireFolderPages =
    "Generate default folder pages?\n\n"
    "All recognized folders must have an associated display page.\n"
    "Click 'ok' to generate default display pages\n"
    "for these folders, which you can later edit.\n"
    "\nHere is a list of files that will be generated:\n%1";

// --- before a run: why it may not go ahead (each ends with NothingDone) ---
inline constexpr const char* ContentFolderMissing =
    "The content folder\n%1\ncannot be found, so the web site cannot be published.";
inline constexpr const char* ContentAndOutputOverlap =
    "The content folder\n%1\nand the output folder\n%2"
    "\nare the same folder or lie one inside the other, so publishing would"
    "\ndelete the pages of the content folder. Please rename the content folder"
    "\nor move it into a folder of its own.";
inline constexpr const char* FolderLeadsIntoOutput =
    "The folder\n%1\nof the content folder leads into the output folder\n%2"
    "\nso publishing would delete the pages it shows. Please remove that link.";
inline constexpr const char* MirrorIsALink =
    "The folder\n%1\nof the output folder is a link to\n%2"
    "\nso publishing would write Tessarine's pages into the folder it leads to."
    "\nPlease remove that link.";
inline constexpr const char* HomeFramesetTaken =
    "The file\n%1"
    "\nstands where the home page of the web site must be written, and it is"
    "\nnot a page that Tessarine wrote. Please move or rename it.";
inline constexpr const char* NothingDone = "\nNothing has been deleted or written.";
inline constexpr const char* UnreadableFolders =
    "These folders cannot be read, so the web site leaves out what they hold:\n\n%1";

// --- the run ---
inline constexpr const char* WaitingForTheSite = "Waiting for another publish of %1 to finish.";
// %1: what the page holds ("TOC", "frameset", ...), %2: its path.
inline constexpr const char* PageFailed = "Generation of %1 content for \r\n%2\r\nhas failed.";
inline constexpr const char* NothingPublished =
    "Nothing is published: every name in %1 is ignored.";
inline constexpr const char* ContentFolderIgnored =
    "Nothing is published: the name of the content folder %1 is among the ignored folders.";
inline constexpr const char* Finished =
    "Finished!\n\nThe navigation frames that wrap \naround your content pages are "
    "located in:\n%1\n\nThe file:\n%2\nmay be used as a home page \nfor the generated web site.";
// The closing line's count: %1 pages in place, %2 of them changed by the run.
inline constexpr const char* PublishedPages = "Published %1 pages (%2 changed)";
inline constexpr const char* PublishedOnePage = "Published %1 page (%2 changed)";

} // namespace PublishMessages
