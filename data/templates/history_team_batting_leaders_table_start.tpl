<div class="table_title">[%TITLE_UPPER] - [%SUBTITLE_UPPER]</div>
<p>[%Text1] [%Text2]</p>
<table class="data" width="100%">
