<div class="article">
<a href="[%URL]"><img class="news_picture" src="[%IMAGE]" alt="[%TAGTITLE]" title="[%TAGTITLE]"></a>
<div class="news_date">[%DATE]</div>
<div class="news_title">[%TITLE]</div>
<div class="news_text">[%ARTICLE]</div>
</div>
