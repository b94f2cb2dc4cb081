<table class="standings" width="100%">
