<table class="data"><tr><td>[%TOP10HITTERS]</td><td>[%TOP10PITCHERS]</td></tr></table>
</div>
