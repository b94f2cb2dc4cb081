<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - News Article</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="report">
<div class="article">
<a href="[%URL]"><img class="news_picture" src="[%IMAGE]" alt="[%TAGTITLE]" title="[%TAGTITLE]"></a>
<div class="news_date">[%DATE]</div>
<h2 class="news_title">[%TITLE]</h2>
<div class="news_text">[%ARTICLE]</div>
<div class="share_links">[%SHARE_LINKS]</div>
</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
